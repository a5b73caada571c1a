#include "files/ReadScreenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "screenkit/FileExists.h"

namespace tg {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

ScreenFileContents ReadScreenFile(std::string_view name) {
  ScreenFileContents result;
  if (FileExists(name) == 0) return result;
  const std::string path(name);
  // Non-blocking, so that a pipe or device swapped in meanwhile cannot hang us.
  const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat info {};
  if (file.fd() < 0 || ::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) return result;

  ScreenFileReader reader;
  std::vector<char> buffer(kChunk);
  std::size_t total = 0;
  while (!reader.done() && total < kMaxScreenFileBytes) {
    const std::size_t want = std::min(kChunk, kMaxScreenFileBytes - total);
    const ssize_t got = ::read(file.fd(), buffer.data(), want);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.status = ScreenFileContents::Status::kReadError;
      result.error = std::strerror(errno);
      return result;
    }
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
    reader.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
  }
  result.status = ScreenFileContents::Status::kRead;
  result.rows = reader.Finish();
  return result;
}

}  // namespace tg
