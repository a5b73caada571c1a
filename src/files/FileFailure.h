#pragma once

#include <string_view>

namespace tg {

struct Editor;

// Tells the user that a file operation failed: `message` in the name box,
// the bell, and a pause of about three seconds to read it.
void ReportFileFailure(Editor& ed, std::string_view message);

}  // namespace tg
