#pragma once

#include <string>

namespace tg {

// The absolute path of the current directory, or "." when it cannot be told
// (it was removed, or its path is too long).
std::string CurrentDirectory();

}  // namespace tg
