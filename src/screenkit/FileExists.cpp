#include "screenkit/FileExists.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace tg {

int FileExists(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return 0;
  const std::string path(name);
  // Non-blocking, so that a named pipe without a writer does not hang us.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return 0;
  struct stat info {};
  const bool readable = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
  ::close(fd);
  return readable ? -1 : 0;
}

}  // namespace tg
