#include "files/SafeWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace tg {
namespace {

// Temporary files that get a name are called .tessellographer.PID.N.tmp, so
// that the stale ones of a process that died can be told and removed.
constexpr std::string_view kTempPrefix = ".tessellographer.";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kChunk = 64 * 1024;

std::string Reason(int error) {
  return std::strerror(error);
}

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { Reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  void Reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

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

// The name by which a run remembers `path`: its absolute form.
std::string KeyOf(const std::string& path) {
  const auto [dir, base] = SplitPath(path);
  char resolved[PATH_MAX];
  if (::realpath(dir.c_str(), resolved) == nullptr) return path;
  return std::string(resolved) + "/" + base;
}

// The permission bits of a new file: everything the umask allows.
mode_t NewFileMode() {
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~mask;
}

// 0 on success, else the error; a short write that reports none counts as a
// full disk.
int WriteAllAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(written));
    offset += written;
  }
  return 0;
}

// Whether the file open as `fd` holds exactly `bytes`.
bool Holds(int fd, std::string_view bytes) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || static_cast<std::size_t>(info.st_size) != bytes.size()) {
    return false;
  }
  std::vector<char> buffer(kChunk);
  off_t offset = 0;
  while (!bytes.empty()) {
    const ssize_t got = ::pread(fd, buffer.data(), std::min(kChunk, bytes.size()), offset);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    const auto n = static_cast<std::size_t>(got);
    if (bytes.substr(0, n) != std::string_view(buffer.data(), n)) return false;
    bytes.remove_prefix(n);
    offset += got;
  }
  return true;
}

// Copies the whole content of `from` over `to` and cuts `to` to its length.
int CopyContent(int from, int to) {
  std::vector<char> buffer(kChunk);
  off_t offset = 0;
  for (;;) {
    const ssize_t got = ::pread(from, buffer.data(), buffer.size(), offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) break;
    if (const int error = WriteAllAt(to, std::string_view(buffer.data(), got), offset)) {
      return error;
    }
    offset += got;
  }
  return ::ftruncate(to, offset) == 0 ? 0 : errno;
}

int Sync(int fd) {
  return ::fsync(fd) == 0 ? 0 : errno;
}

// Flushes the directory entry of a rename or link; a failure here loses
// nothing that the rename has not already made visible, so it is not
// reported.
void SyncDirectory(const std::string& dir) {
  const Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

// The process id in a temporary file name of ours, or 0.
pid_t TempFileOwner(std::string_view name) {
  if (!name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix)) return 0;
  name.remove_prefix(kTempPrefix.size());
  name.remove_suffix(kTempSuffix.size());
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return 0;
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + dot, pid);
  if (error != std::errc() || end != name.data() + dot || pid <= 0) return 0;
  for (const char c : name.substr(dot + 1)) {
    if (c < '0' || c > '9') return 0;
  }
  return pid;
}

// Removes the temporary files of ours in `dir` that a process which has died
// left behind (killed between naming its file and renaming it).
void RemoveStaleTempFiles(const std::string& dir) {
  DIR* listing = ::opendir(dir.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = ::readdir(listing)) {
    const pid_t pid = TempFileOwner(entry->d_name);
    if (pid == 0 || pid == ::getpid()) continue;
    struct stat info {};
    if (::fstatat(::dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
      continue;
    }
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // alive, or not ours to judge
    ::unlinkat(::dirfd(listing), entry->d_name, 0);
  }
  ::closedir(listing);
}

// A file being made in a directory: unnamed (O_TMPFILE) where the file
// system allows, else under a temporary name of ours. It gets its real name
// only once it is complete; if it never does, it is gone at the end.
class TempFile {
 public:
  // 0, or why no file could be made in `dir`.
  int Create(const std::string& dir) {
    dir_ = dir;
    fd_.Reset(::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (fd_.get() >= 0) return 0;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = NextName();
      fd_.Reset(::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
      if (fd_.get() >= 0) {
        name_ = std::move(name);
        return 0;
      }
      if (errno != EEXIST) return errno;
    }
    return EEXIST;
  }

  ~TempFile() {
    if (!name_.empty()) ::unlink(name_.c_str());
  }

  int fd() const { return fd_.get(); }

  // Gives the file the name `path`, replacing whatever has it.
  int Replace(const std::string& path) {
    while (name_.empty()) {
      std::string name = NextName();
      const int error = LinkUnnamed(name);
      if (error == 0) name_ = std::move(name);
      if (error != 0 && error != EEXIST) return error;
    }
    if (::rename(name_.c_str(), path.c_str()) != 0) return errno;
    name_.clear();
    return 0;
  }

  // Gives the file the name `path` if nothing has that name yet.
  int Link(const std::string& path) {
    if (name_.empty()) return LinkUnnamed(path);
    if (::link(name_.c_str(), path.c_str()) != 0) return errno;
    ::unlink(name_.c_str());
    name_.clear();
    return 0;
  }

 private:
  std::string NextName() {
    static unsigned counter = 0;
    return dir_ + "/" + std::string(kTempPrefix) + std::to_string(::getpid()) + "." +
           std::to_string(++counter) + std::string(kTempSuffix);
  }

  int LinkUnnamed(const std::string& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return 0;
    }
    if (errno != ENOENT) return errno;  // no /proc: only a privileged user may link so
    return ::linkat(fd_.get(), "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
  }

  std::string dir_;
  Fd fd_;
  std::string name_;  // while the file has a temporary name
};

// Writes `bytes` into the empty file `fd`, flushes it and reads it back.
std::string FillNewFile(int fd, std::string_view bytes) {
  if (const int error = WriteAllAt(fd, bytes, 0)) return Reason(error);
  if (const int error = Sync(fd)) return Reason(error);
  if (!Holds(fd, bytes)) return "Written bytes differ";
  return {};
}

// Makes `temp` a new file in `dir` holding `bytes`, flushed and checked, with
// the permission bits of a new file; it still has to get its name.
std::string MakeNewFile(const std::string& dir, std::string_view bytes, TempFile& temp) {
  if (const int error = temp.Create(dir)) return Reason(error);
  if (::fchmod(temp.fd(), NewFileMode()) != 0) return Reason(errno);
  return FillNewFile(temp.fd(), bytes);
}

bool IsNoRightToCreate(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

// Whether replacing the file by a new one would lose what it is: another
// user's file, hard links, an ACL or extended attributes.
bool MustWriteInPlace(const std::string& path, const struct stat& info) {
  if (info.st_uid != ::geteuid() || info.st_nlink > 1) return true;
  const ssize_t attributes = ::listxattr(path.c_str(), nullptr, 0);
  return attributes != 0 && !(attributes < 0 && errno == ENOTSUP);
}

// Gives the copy `to` of the file `from` (described by `info`) its owner,
// group, extended attributes, ACL and permission bits, as far as this user
// may; what cannot be given leaves the copy readable by its owner alone.
void CopyAttributes(int from, const struct stat& info, int to) {
  ::fchmod(to, info.st_mode & 0700);
  if (::fchown(to, info.st_uid, info.st_gid) != 0) return;
  bool hasAcl = false;
  std::vector<char> names(
      static_cast<std::size_t>(std::max<ssize_t>(0, ::flistxattr(from, nullptr, 0))));
  const ssize_t size = names.empty() ? 0 : ::flistxattr(from, names.data(), names.size());
  for (ssize_t at = 0; at < size;) {
    const char* name = names.data() + at;
    at += static_cast<ssize_t>(std::strlen(name)) + 1;
    hasAcl = hasAcl || std::strcmp(name, "system.posix_acl_access") == 0;
    std::vector<char> value(
        static_cast<std::size_t>(std::max<ssize_t>(0, ::fgetxattr(from, name, nullptr, 0))));
    const ssize_t length = ::fgetxattr(from, name, value.data(), value.size());
    if (length >= 0) ::fsetxattr(to, name, value.data(), static_cast<std::size_t>(length), 0);
  }
  // An ACL sets the permission bits itself; without one they are the old bits.
  if (!hasAcl) ::fchmod(to, info.st_mode & 0777);
}

// Makes a copy of the file open as `from` (described by `info`) in `dir`,
// flushed, with its attributes; `copy` holds it unnamed (or temporarily
// named).
int MakeCopy(int from, const struct stat& info, const std::string& dir, TempFile& copy) {
  if (const int error = copy.Create(dir)) return error;
  if (const int error = CopyContent(from, copy.fd())) return error;
  CopyAttributes(from, info, copy.fd());
  return Sync(copy.fd());
}

// Where a copy of a file goes while the file is written in place in a
// directory that may not be written.
std::string TemporaryDirectory() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
}

struct Existing {
  std::string path;     // the file replaced
  std::string dir;      // its directory
  struct stat info {};  // as it is now
  bool keep = false;    // its content is to be kept as NAME~
};

std::string KeptName(const Existing& old) {
  return SplitPath(old.path).second + "~";
}

// Keeps the old content of `file` as NAME~.
std::string KeepAsBackup(const Existing& old, int file) {
  TempFile copy;
  int error = MakeCopy(file, old.info, old.dir, copy);
  if (error == 0) error = copy.Replace(old.path + "~");
  return error == 0 ? std::string() : KeptName(old) + ": " + Reason(error);
}

// Writes over the file itself after its content has been kept.
std::string WriteInPlace(const Existing& old, std::string_view bytes, bool& keptAsBackup) {
  const Fd file(::open(old.path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) return Reason(errno);

  // The copy goes beside the file, where it can become NAME~; in a directory
  // that may not be written, a temporary copy goes elsewhere.
  TempFile copy;
  int error = MakeCopy(file.get(), old.info, old.dir, copy);
  const bool beside = !IsNoRightToCreate(error);
  if (!beside) error = MakeCopy(file.get(), old.info, TemporaryDirectory(), copy);
  if (old.keep && beside) {
    if (error == 0) error = copy.Replace(old.path + "~");
    if (error != 0) return KeptName(old) + ": " + Reason(error);
    keptAsBackup = true;
  }
  if (error != 0) return Reason(error);

  error = WriteAllAt(file.get(), bytes, 0);
  if (error == 0 && ::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0) error = errno;
  if (error == 0) error = Sync(file.get());
  if (error == 0 && Holds(file.get(), bytes)) return {};
  // Put the old content back.
  if (CopyContent(copy.fd(), file.get()) == 0) Sync(file.get());
  return error != 0 ? Reason(error) : "Written bytes differ";
}

// Writes a new file beside the old one and renames it over it; `inPlace` is
// set instead when that would lose what the file is.
std::string WriteByRename(const Existing& old, std::string_view bytes, bool& inPlace,
                          bool& keptAsBackup) {
  TempFile temp;
  if (const int error = temp.Create(old.dir)) {
    inPlace = IsNoRightToCreate(error);
    return inPlace ? std::string() : Reason(error);
  }
  struct stat made {};
  if (::fstat(temp.fd(), &made) != 0) return Reason(errno);
  if (made.st_gid != old.info.st_gid && ::fchown(temp.fd(), -1, old.info.st_gid) != 0) {
    inPlace = true;  // the group would be lost
    return {};
  }
  if (::fchmod(temp.fd(), old.info.st_mode & 07777) != 0) return Reason(errno);
  if (std::string error = FillNewFile(temp.fd(), bytes); !error.empty()) return error;
  if (old.keep) {
    const Fd file(::open(old.path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0) return KeptName(old) + ": " + Reason(errno);
    if (std::string error = KeepAsBackup(old, file.get()); !error.empty()) return error;
    keptAsBackup = true;
  }
  if (const int error = temp.Replace(old.path)) return Reason(error);
  SyncDirectory(old.dir);
  return {};
}

// Checks the name; an empty string when it may be written.
std::string CheckName(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return Reason(EINVAL);
  if (name.back() == '/') return Reason(EISDIR);
  return {};
}

}  // namespace

std::string WriteFileSafely(std::string_view name, std::string_view bytes, KeptFiles& kept) {
  if (std::string error = CheckName(name); !error.empty()) return error;
  Existing old;
  old.path = FileToReplace(std::string(name));
  old.dir = SplitPath(old.path).first;
  RemoveStaleTempFiles(old.dir);

  if (::stat(old.path.c_str(), &old.info) != 0) {
    if (errno != ENOENT) return Reason(errno);
    TempFile temp;
    if (std::string error = MakeNewFile(old.dir, bytes, temp); !error.empty()) return error;
    if (const int error = temp.Replace(old.path)) return Reason(error);
    SyncDirectory(old.dir);
    return {};
  }
  if (S_ISDIR(old.info.st_mode)) return Reason(EISDIR);
  if (!S_ISREG(old.info.st_mode)) return "Not an ordinary file";  // a device, a pipe, ...
  // A file we could not open for writing stays as it is.
  if (::faccessat(AT_FDCWD, old.path.c_str(), W_OK, AT_EACCESS) != 0) return Reason(errno);

  const std::string key = KeyOf(old.path);
  if (!kept.contains(key)) {
    const Fd file(::open(old.path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    old.keep = file.get() < 0 || !Holds(file.get(), bytes);
  }
  bool keptAsBackup = false;
  bool inPlace = MustWriteInPlace(old.path, old.info);
  std::string error;
  if (!inPlace) error = WriteByRename(old, bytes, inPlace, keptAsBackup);
  if (inPlace) error = WriteInPlace(old, bytes, keptAsBackup);
  if (keptAsBackup) kept.insert(key);
  return error;
}

std::string WriteFileSafely(std::string_view name, std::string_view bytes) {
  KeptFiles kept;
  return WriteFileSafely(name, bytes, kept);
}

std::string CreateFileSafely(std::string_view name, std::string_view bytes) {
  if (std::string error = CheckName(name); !error.empty()) return error;
  const std::string path(name);
  const std::string dir = SplitPath(path).first;
  RemoveStaleTempFiles(dir);
  TempFile temp;
  if (std::string error = MakeNewFile(dir, bytes, temp); !error.empty()) return error;
  if (const int error = temp.Link(path)) return Reason(error);
  SyncDirectory(dir);
  return {};
}

}  // namespace tg
