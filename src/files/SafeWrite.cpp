#include "files/SafeWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace tg {
namespace {

std::string Reason(int error) {
  return std::strerror(error);
}

// The directory part of `path` ("." when there is none) and the last part.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The file that writing `name` should replace: the target of a symbolic link
// to an existing file, otherwise the name itself.
std::string FileToReplace(const std::string& name) {
  struct stat info {};
  if (::lstat(name.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(name.c_str(), resolved) != nullptr) return resolved;
  }
  return name;
}

// Creates a new, empty file next to `target` whose name nobody else uses.
int CreateTempFile(const std::string& target, std::string& tempName) {
  const auto [dir, base] = SplitPath(target);
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempName = dir + "/." + base + "." + std::to_string(::getpid()) + "." +
               std::to_string(++counter) + ".tmp";
    const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Flushes the directory entry of a rename; a failure here loses nothing
// that the rename has not already made visible, so it is not reported.
void SyncDirectory(const std::string& target) {
  const int fd = ::open(SplitPath(target).first.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string WriteFileSafely(std::string_view name, std::string_view bytes) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return Reason(EINVAL);
  if (name.back() == '/') return Reason(EISDIR);
  const std::string target = FileToReplace(std::string(name));

  std::optional<mode_t> oldMode;
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return Reason(EISDIR);
    if (!S_ISREG(info.st_mode)) return "Not an ordinary file";  // a device, a pipe, ...
    // A file we could not open for writing stays as it is.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return Reason(errno);
    oldMode = info.st_mode & 07777;
  }

  std::string tempName;
  const int fd = CreateTempFile(target, tempName);
  if (fd < 0) return Reason(errno);
  int error = 0;
  if (oldMode && ::fchmod(fd, *oldMode) != 0) error = errno;
  if (error == 0 && !WriteAll(fd, bytes)) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(tempName.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(tempName.c_str());
    return Reason(error);
  }
  SyncDirectory(target);
  return {};
}

}  // namespace tg
