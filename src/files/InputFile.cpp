/*
 * Opens a named file for reading only when fstat shows an ordinary file, and otherwise keeps the
 * system's reason. Read hands the bytes out in chunks of up to 64 KiB. Only descriptors opened
 * here are owned and closed; standard input is borrowed.
 */
#include "files/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace tg {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

}  // namespace

InputFile::InputFile(std::string_view name) {
  // An empty name, or one holding a NUL, is reported as not found and never reaches open, where
  // the NUL would cut the path short.
  if (name.empty() || name.find('\0') != std::string_view::npos) {
    error_ = std::strerror(ENOENT);
    return;
  }
  const std::string path(name);
  // Non-blocking, so that a pipe or device cannot hang us before it is refused.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error_ = std::strerror(errno);
    return;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error_ = std::strerror(errno);
  } else if (S_ISDIR(info.st_mode)) {
    error_ = std::strerror(EISDIR);
  } else if (!S_ISREG(info.st_mode)) {
    error_ = "Not an ordinary file";
  } else {
    fd_ = fd;
    owned_ = true;
    return;
  }
  ::close(fd);
}

InputFile InputFile::StandardInput() {
  InputFile file;
  file.fd_ = STDIN_FILENO;
  return file;
}

InputFile::~InputFile() {
  if (owned_) ::close(fd_);
}

InputFile::InputFile(InputFile&& other) noexcept
    : fd_(other.fd_), owned_(other.owned_), error_(std::move(other.error_)) {
  other.fd_ = -1;
  other.owned_ = false;
}

std::string InputFile::Read(std::size_t maxBytes,
                            const std::function<bool(std::string_view)>& feed) {
  // A file that failed to open returns its stored reason, so callers need not test open() first.
  if (fd_ < 0) return error_;
  std::vector<char> buffer(kChunk);
  std::size_t total = 0;
  while (total < maxBytes) {
    const ssize_t got = ::read(fd_, buffer.data(), std::min(kChunk, maxBytes - total));
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::strerror(errno);
    }
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
    // A false return from `feed` stops the reading without an error.
    if (!feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)))) break;
  }
  return {};
}

}  // namespace tg
