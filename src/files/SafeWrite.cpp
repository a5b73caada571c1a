#include "files/SafeWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace tg {
namespace {

// Temporary files that get a name are called .tessellographer.PID.N.tmp, so
// that the stale ones of a process that died can be told and removed.
constexpr std::string_view kTempPrefix = ".tessellographer.";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kChunk = 64 * 1024;
// A temporary copy's name is the file's name, shortened to this, + "~.PID.N":
// within the longest name a directory takes.
constexpr std::size_t kLongestStem = 200;

// The steps of a write, as a failure and the test hook name them.
constexpr std::string_view kOpen = "open";  // fails with the system's reason alone
constexpr std::string_view kWrite = "write";
constexpr std::string_view kCut = "cut";
constexpr std::string_view kFlush = "flush";
constexpr std::string_view kReadBack = "read back";
constexpr std::string_view kRename = "rename";
constexpr std::string_view kPermissions = "permissions";
constexpr std::string_view kRestore = "restore";
constexpr std::string_view kTemporaryCopy = "temporary copy";
constexpr std::string_view kRemoveCopy = "remove copy";
constexpr const char* kTookItsName = "Another file took its name";
constexpr const char* kBytesDiffer = "Written bytes differ";

SafeWriteHook stepHook = nullptr;

void Begin(std::string_view step) {
  if (stepHook != nullptr) stepHook(step);
}

std::string Reason(int error) {
  return std::strerror(error);
}

std::string Failed(std::string_view step, int error) {
  return std::string(step) + ": " + Reason(error);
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

// The permission bits of a new file asked to have `mode` (by default
// everything): what the umask allows of them.
mode_t NewFileMode(mode_t mode = 0666) {
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mode & ~mask;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `name` in the directory `dir` still is the file `info` describes
// (a link there counts as itself, not as its target).
bool StillLeadsTo(int dir, const std::string& name, const struct stat& info) {
  struct stat now {};
  return ::fstatat(dir, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(now, info);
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

// What Compare gives when the file reads fine but holds other bytes.
constexpr int kDiffers = -1;

// 0 when the file open as `fd` holds exactly `bytes`, kDiffers when it holds
// others, else the error of reading it.
int Compare(int fd, std::string_view bytes) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return errno;
  if (static_cast<std::size_t>(info.st_size) != bytes.size()) return kDiffers;
  std::vector<char> buffer(kChunk);
  off_t offset = 0;
  while (!bytes.empty()) {
    const ssize_t got = ::pread(fd, buffer.data(), std::min(kChunk, bytes.size()), offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return kDiffers;
    const auto n = static_cast<std::size_t>(got);
    if (bytes.substr(0, n) != std::string_view(buffer.data(), n)) return kDiffers;
    bytes.remove_prefix(n);
    offset += got;
  }
  return 0;
}

std::string ReadBackFailure(int result) {
  return result == kDiffers ? kBytesDiffer : Failed(kReadBack, result);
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

// Flushes the directory entry of a rename or link. A failure here is not
// reported: the new name is already what every reader sees, and some file
// systems cannot flush a directory at all.
void SyncDirectory(int dir) {
  const Fd fd(::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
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

// Removes the temporary files of ours in the directory `dir` that a process
// which has died left behind (killed while its file had a temporary name),
// whoever owns them: the file of a save by the superuser over another
// user's file is the superuser's, and the other way round.
void RemoveStaleTempFiles(int dir) {
  const int fd = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  DIR* listing = ::fdopendir(fd);
  if (listing == nullptr) {
    ::close(fd);
    return;
  }
  while (const dirent* entry = ::readdir(listing)) {
    const pid_t pid = TempFileOwner(entry->d_name);
    if (pid == 0 || pid == ::getpid()) continue;
    struct stat info {};
    if (::fstatat(::dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode)) {
      continue;
    }
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // alive, maybe as another user
    // Fails where this user may not remove it; one who may will.
    ::unlinkat(::dirfd(listing), entry->d_name, 0);
  }
  ::closedir(listing);
}

// A file being made in a directory: unnamed (O_TMPFILE) where the file
// system allows, else under a temporary name of ours. It gets its real name
// only once it is complete; if it never does, it is gone at the end.
class TempFile {
 public:
  // 0, or why no file could be made in the directory open as `dir`.
  int Create(int dir) {
    dir_.Reset(::fcntl(dir, F_DUPFD_CLOEXEC, 0));
    if (dir_.get() < 0) return errno;
    fd_.Reset(::openat(dir, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (fd_.get() >= 0) return 0;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = NextName();
      fd_.Reset(
          ::openat(dir, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
      if (fd_.get() >= 0) {
        name_ = std::move(name);
        return 0;
      }
      if (errno != EEXIST) return errno;
    }
    return EEXIST;
  }

  ~TempFile() {
    if (!name_.empty()) ::unlinkat(dir_.get(), name_.c_str(), 0);
  }

  int fd() const { return fd_.get(); }

  // Gives the file the name `name` in its directory, replacing whatever has
  // it.
  int Replace(const std::string& name) {
    for (int attempt = 0; name_.empty(); ++attempt) {
      std::string temporary = NextName();
      const int error = LinkUnnamed(temporary);
      if (error == 0) name_ = std::move(temporary);
      if (error != 0 && (error != EEXIST || attempt == 100)) return error;
    }
    if (::renameat(dir_.get(), name_.c_str(), dir_.get(), name.c_str()) != 0) return errno;
    name_.clear();
    return 0;
  }

  // Gives the file the name `name` in its directory if nothing has that name
  // yet (EEXIST otherwise).
  int Link(const std::string& name) {
    if (name_.empty()) return LinkUnnamed(name);
    if (::renameat2(dir_.get(), name_.c_str(), dir_.get(), name.c_str(), RENAME_NOREPLACE) != 0) {
      // A file system without that kind of rename: a link does the same.
      if (errno != EINVAL && errno != ENOSYS) return errno;
      if (::linkat(dir_.get(), name_.c_str(), dir_.get(), name.c_str(), 0) != 0) return errno;
      ::unlinkat(dir_.get(), name_.c_str(), 0);
    }
    name_.clear();
    return 0;
  }

 private:
  std::string NextName() {
    static unsigned counter = 0;
    return std::string(kTempPrefix) + std::to_string(::getpid()) + "." + std::to_string(++counter) +
           std::string(kTempSuffix);
  }

  int LinkUnnamed(const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
    if (::linkat(AT_FDCWD, self.c_str(), dir_.get(), name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return 0;
    }
    if (errno != ENOENT) return errno;  // no /proc: only a privileged user may link so
    return ::linkat(fd_.get(), "", dir_.get(), name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
  }

  Fd dir_;
  Fd fd_;
  std::string name_;  // while the file has a temporary name
};

// Writes `bytes` into the empty file `fd`, flushes it and reads it back.
std::string FillNewFile(int fd, std::string_view bytes) {
  Begin(kWrite);
  if (const int error = WriteAllAt(fd, bytes, 0)) return Failed(kWrite, error);
  Begin(kFlush);
  if (const int error = Sync(fd)) return Failed(kFlush, error);
  Begin(kReadBack);
  if (const int error = Compare(fd, bytes)) return ReadBackFailure(error);
  return {};
}

// Writes `bytes` as a new file `name` in the directory `dir`, with the
// permission bits `mode`. It takes the place of `replacing`, a link there
// that leads nowhere, when given; else the name must still be free, and
// `whenTaken` is the reason when it is not.
std::string WriteNewFile(int dir, const std::string& name, std::string_view bytes, mode_t mode,
                         const struct stat* replacing, const std::string& whenTaken) {
  TempFile temp;
  if (const int error = temp.Create(dir)) return Reason(error);
  if (::fchmod(temp.fd(), mode) != 0) return Failed(kPermissions, errno);
  if (std::string error = FillNewFile(temp.fd(), bytes); !error.empty()) return error;
  Begin(kRename);
  int error = EEXIST;
  if (replacing == nullptr) {
    error = temp.Link(name);
  } else if (StillLeadsTo(dir, name, *replacing)) {
    error = temp.Replace(name);
  }
  if (error == EEXIST) return whenTaken;
  if (error != 0) return Failed(kRename, error);
  SyncDirectory(dir);
  return {};
}

bool IsNoRightToCreate(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

// Whether replacing the file open as `fd` by a new one would lose what it
// is: another user's file, hard links, an ACL or extended attributes.
bool MustWriteInPlace(int fd, const struct stat& info) {
  if (info.st_uid != ::geteuid() || info.st_nlink > 1) return true;
  const ssize_t attributes = ::flistxattr(fd, nullptr, 0);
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

// Where a copy of a file goes while the file is written in place without a
// NAME~.
std::string TemporaryDirectory() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
}

struct Existing {
  int dir = -1;         // its directory
  std::string name;     // its name there
  std::string path;     // the directory and the name, for messages
  int file = -1;        // open for reading and writing
  struct stat info {};  // as it was opened
  bool keep = false;    // its content is to be kept as NAME~
};

std::string KeptName(const Existing& old) {
  return old.name + "~";
}

// Keeps the old content as NAME~, left open in `copy`. The copy is whole and
// flushed before it takes the name, and gets the old file's owner only then:
// a copy killed before its name must stay this user's, so that this user's
// next write can remove it.
int KeepAsBackup(const Existing& old, TempFile& copy) {
  Begin(KeptName(old));
  if (const int error = copy.Create(old.dir)) return error;
  if (const int error = CopyContent(old.file, copy.fd())) return error;
  if (const int error = Sync(copy.fd())) return error;
  Begin(kRename);
  if (const int error = copy.Replace(KeptName(old))) return error;
  CopyAttributes(old.file, old.info, copy.fd());
  if (const int error = Sync(copy.fd())) return error;
  SyncDirectory(old.dir);
  return 0;
}

// A whole copy of a file's old content in $TMPDIR, named NAME~.PID.N only
// once it is whole, for a write in place that makes no NAME~. It is removed
// at the end unless Leave() is called: the file may then be a mix and the
// copy the one whole old content.
class TemporaryCopy {
 public:
  std::string Make(const Existing& old) {
    Begin(kTemporaryCopy);
    const std::string tmp = TemporaryDirectory();
    dir_.Reset(::open(tmp.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (dir_.get() < 0) return Failed(kTemporaryCopy, errno);
    RemoveStaleTempFiles(dir_.get());
    int error = file_.Create(dir_.get());
    if (error == 0) error = CopyContent(old.file, file_.fd());
    if (error == 0) error = Sync(file_.fd());
    static unsigned counter = 0;
    Begin(kRename);
    for (int attempt = 0; error == 0 && name_.empty(); ++attempt) {
      std::string name = old.name.substr(0, kLongestStem) + "~." + std::to_string(::getpid()) +
                         "." + std::to_string(++counter);
      error = file_.Link(name);
      if (error == 0) name_ = std::move(name);
      if (error == EEXIST && attempt < 100) error = 0;
    }
    if (error == 0) {
      CopyAttributes(old.file, old.info, file_.fd());
      error = Sync(file_.fd());
      SyncDirectory(dir_.get());
    }
    if (error != 0) return Failed(kTemporaryCopy, error);
    path_ = tmp + "/" + name_;
    return {};
  }

  ~TemporaryCopy() {
    if (name_.empty()) return;
    Begin(kRemoveCopy);
    struct stat info {};
    if (::fstat(file_.fd(), &info) == 0 && StillLeadsTo(dir_.get(), name_, info)) {
      ::unlinkat(dir_.get(), name_.c_str(), 0);
    }
  }

  void Leave() { name_.clear(); }
  int fd() const { return file_.fd(); }
  const std::string& path() const { return path_; }

 private:
  Fd dir_;
  TempFile file_;
  std::string name_;
  std::string path_;
};

// Writes over the file itself. Before its first byte changes, a whole copy
// of its old content has a name, NAME~ or a temporary copy, from which a
// failed write is undone.
std::string WriteInPlace(const Existing& old, std::string_view bytes, bool& keptAsBackup) {
  TempFile backup;
  TemporaryCopy temporary;
  int copy = -1;
  std::string copyName;
  if (old.keep) {
    const int error = KeepAsBackup(old, backup);
    keptAsBackup = error == 0;
    // In a directory that may not be written, the copy goes elsewhere.
    if (error != 0 && (backup.fd() >= 0 || !IsNoRightToCreate(error))) {
      return KeptName(old) + ": " + Reason(error);
    }
  }
  if (keptAsBackup) {
    copy = backup.fd();
    copyName = old.path + "~";
  } else {
    if (std::string error = temporary.Make(old); !error.empty()) return error;
    copy = temporary.fd();
    copyName = temporary.path();
  }

  Begin(kWrite);
  if (!StillLeadsTo(old.dir, old.name, old.info)) return kTookItsName;
  std::string failure;
  if (const int error = WriteAllAt(old.file, bytes, 0)) failure = Failed(kWrite, error);
  if (failure.empty()) {
    Begin(kCut);
    if (::ftruncate(old.file, static_cast<off_t>(bytes.size())) != 0) {
      failure = Failed(kCut, errno);
    }
  }
  if (failure.empty()) {
    Begin(kFlush);
    if (const int error = Sync(old.file)) failure = Failed(kFlush, error);
  }
  if (failure.empty()) {
    Begin(kReadBack);
    if (const int error = Compare(old.file, bytes)) failure = ReadBackFailure(error);
  }
  if (failure.empty()) return {};

  Begin(kRestore);
  int error = CopyContent(copy, old.file);
  if (error == 0) error = Sync(old.file);
  if (error == 0) return failure;
  temporary.Leave();
  return failure + "; " + Failed(kRestore, error) + "; the old content is in " + copyName;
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
  if (::fchmod(temp.fd(), old.info.st_mode & 07777) != 0) return Failed(kPermissions, errno);
  if (std::string error = FillNewFile(temp.fd(), bytes); !error.empty()) return error;
  if (old.keep) {
    TempFile backup;
    if (const int error = KeepAsBackup(old, backup)) return KeptName(old) + ": " + Reason(error);
    keptAsBackup = true;
  }
  Begin(kRename);
  if (!StillLeadsTo(old.dir, old.name, old.info)) return kTookItsName;
  if (const int error = temp.Replace(old.name)) return Failed(kRename, error);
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

void SetSafeWriteHook(SafeWriteHook hook) {
  stepHook = hook;
}

std::string WriteFileSafely(std::string_view name, std::string_view bytes, KeptFiles& kept) {
  if (std::string error = CheckName(name); !error.empty()) return error;
  // The name is resolved here once; from now on the directory and the file
  // are what is open.
  const std::string path = FileToReplace(std::string(name));
  const auto [dirPath, base] = SplitPath(path);
  const Fd dir(::open(dirPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return Reason(errno);
  RemoveStaleTempFiles(dir.get());

  // Opened as a path first, so as not to open a device or a pipe; held open,
  // so that no file made under the name meanwhile can get its inode number.
  const Fd seenFd(::openat(dir.get(), base.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (seenFd.get() < 0) {
    if (errno != ENOENT) return Reason(errno);
    return WriteNewFile(dir.get(), base, bytes, NewFileMode(), nullptr, kTookItsName);
  }
  struct stat seen {};
  if (::fstat(seenFd.get(), &seen) != 0) return Reason(errno);
  if (S_ISLNK(seen.st_mode)) {
    // A link is left here only when it leads nowhere (or its target cannot
    // be reached); one that leads to a file appeared after the name was
    // resolved.
    struct stat target {};
    if (::fstatat(dir.get(), base.c_str(), &target, 0) == 0) return kTookItsName;
    if (errno != ENOENT) return Reason(errno);
    return WriteNewFile(dir.get(), base, bytes, NewFileMode(), &seen, kTookItsName);
  }
  if (S_ISDIR(seen.st_mode)) return Reason(EISDIR);
  if (!S_ISREG(seen.st_mode)) return "Not an ordinary file";  // a device, a pipe, ...

  // Opened for writing even when it is to be replaced: a file this user may
  // not write stays as it is.
  Begin(kOpen);
  const Fd file(
      ::openat(dir.get(), base.c_str(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return errno == ELOOP ? kTookItsName : Reason(errno);
  Existing old;
  old.dir = dir.get();
  old.name = base;
  old.path = path;
  old.file = file.get();
  if (::fstat(file.get(), &old.info) != 0) return Reason(errno);
  if (!SameFile(old.info, seen)) return kTookItsName;

  const std::string key = KeyOf(path);
  old.keep = !kept.contains(key) && Compare(file.get(), bytes) != 0;
  bool keptAsBackup = false;
  bool inPlace = MustWriteInPlace(file.get(), old.info);
  std::string error;
  if (!inPlace) error = WriteByRename(old, bytes, inPlace, keptAsBackup);
  if (inPlace) error = WriteInPlace(old, bytes, keptAsBackup);
  if (keptAsBackup) kept.insert(key);
  return error;
}

std::string FileKey(std::string_view name) {
  return KeyOf(FileToReplace(std::string(name)));
}

std::string WriteFileSafely(std::string_view name, std::string_view bytes) {
  KeptFiles kept;
  return WriteFileSafely(name, bytes, kept);
}

std::string CreateFileSafely(std::string_view name, std::string_view bytes, mode_t mode) {
  if (std::string error = CheckName(name); !error.empty()) return error;
  const auto [dirPath, base] = SplitPath(std::string(name));
  const Fd dir(::open(dirPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return Reason(errno);
  RemoveStaleTempFiles(dir.get());
  return WriteNewFile(dir.get(), base, bytes, NewFileMode(mode), nullptr, Reason(EEXIST));
}

}  // namespace tg
