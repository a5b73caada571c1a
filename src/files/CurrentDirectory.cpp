/*
 * Reports the working directory through getcwd, or "." when getcwd fails.
 */
#include "files/CurrentDirectory.h"

#include <unistd.h>

#include <climits>

namespace tg {

std::string CurrentDirectory() {
  char path[PATH_MAX];
  return ::getcwd(path, sizeof path) != nullptr ? path : ".";
}

}  // namespace tg
