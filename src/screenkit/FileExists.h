#pragma once

#include <string_view>

namespace tg {

// -1 when `name` is a file that can be opened for reading, else 0 (also for
// an empty name, a directory, or a name holding code 0). The file is opened
// and closed again, never read or changed.
int FileExists(std::string_view name);

}  // namespace tg
