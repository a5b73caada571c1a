#pragma once

#include <string>

namespace tg {

struct Editor;

// Reads a screen file into rows 1 to 24. With a start-up name (as the system
// gives it) it loads that file without asking; otherwise, or when that name
// is too long or not all code page 437 characters, it asks for the name in
// the name box.
void LoadScreen(Editor& ed, const std::string& startupName);

}  // namespace tg
