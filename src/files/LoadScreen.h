#pragma once

#include <string>

namespace tg {

struct Editor;

// Reads a screen file into rows 1 to 24. With a start-up name it loads that
// file without asking; otherwise it asks for the name in the name box.
void LoadScreen(Editor& ed, const std::string& startupName);

}  // namespace tg
