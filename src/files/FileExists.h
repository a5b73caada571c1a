#pragma once

#include <string_view>

namespace tg {

// -1 when `name` is an ordinary file that can be opened for reading, else 0
// (also for an empty name, a directory, a device or a pipe, or a name holding
// code 0). The file is opened and closed again, never read or changed. The
// screen-file reader makes the same test as it opens its file (InputFile), so
// that nothing can change between the test and the reading.
int FileExists(std::string_view name);

}  // namespace tg
