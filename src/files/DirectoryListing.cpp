/*
 * Builds the lines of a directory listing. ListDirectory reads entries through the OpenDirectory
 * guard, stats each one, sorts them by their ShownName form, formats each with
 * FormatDirectoryEntry and ends with the file and directory totals. The entry cap stops reading
 * early and only flags that more exist.
 */
#include "files/DirectoryListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/FileNames.h"

namespace tg {
namespace {

constexpr std::size_t kLineWidth = 80;

// Closes the directory stream on every return from ListDirectory; copying is deleted so the DIR
// pointer is closed once.
class OpenDirectory {
 public:
  explicit OpenDirectory(const std::string& path) : dir_(::opendir(path.c_str())) {}
  ~OpenDirectory() {
    if (dir_ != nullptr) ::closedir(dir_);
  }
  OpenDirectory(const OpenDirectory&) = delete;
  OpenDirectory& operator=(const OpenDirectory&) = delete;
  DIR* get() const { return dir_; }

 private:
  DIR* dir_;
};

// Right-aligns `count` in ten columns, then `what` and `more`; snprintf cuts anything past 80
// characters. For example, 3 files of 1200 bytes gives nine spaces, "3 File(s)  1200 bytes".
std::string CountLine(std::size_t count, const char* what, const std::string& more) {
  char line[kLineWidth + 1];
  std::snprintf(line, sizeof line, "%10zu %s%s", count, what, more.c_str());
  return line;
}

}  // namespace

std::string FormatDirectoryEntry(const DirectoryEntry& entry) {
  char date[32] = "unknown date";
  std::tm local{};
  if (::localtime_r(&entry.modified, &local) != nullptr) {
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &local);
  }
  char size[24];
  if (entry.directory) {
    std::snprintf(size, sizeof size, "%-14s", "<DIR>");
  } else {
    std::snprintf(size, sizeof size, "%14ju", entry.size);
  }
  // The date is padded to 16 columns, the width of "YYYY-MM-DD HH:MM", so the sizes line up;
  // "unknown date" (12 characters) gets 4 spaces.
  std::string line =
      std::string(date).append(16 - std::min<std::size_t>(16, std::strlen(date)), ' ') + "  " +
      size + "  " + entry.name;
  if (line.size() > kLineWidth) line.resize(kLineWidth);
  return line;
}

std::vector<std::string> ListDirectory(const std::string& path, std::size_t maxEntries) {
  std::vector<std::string> lines;
  lines.push_back(" Directory of " + ShownName(path));
  lines.emplace_back();

  const OpenDirectory dir(path);
  if (dir.get() == nullptr) {
    lines.push_back(std::string(" Cannot list: ") + std::strerror(errno));
    return lines;
  }
  std::vector<DirectoryEntry> entries;
  bool more = false;
  while (const dirent* item = ::readdir(dir.get())) {
    const std::string name = item->d_name;
    if (name == "." || name == "..") continue;
    // The cap is checked after "." and ".." are skipped, so they never count; one more real entry
    // at the cap sets `more`.
    if (entries.size() == maxEntries) {
      more = true;
      break;
    }
    DirectoryEntry entry{ShownName(name)};
    // If both stats fail, the entry keeps its defaults and is listed as a file of 0 bytes with
    // time 0.
    struct stat info {};
    // A link shows what it points to; a broken one shows itself.
    if (::fstatat(::dirfd(dir.get()), item->d_name, &info, 0) == 0 ||
        ::fstatat(::dirfd(dir.get()), item->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
      entry.directory = S_ISDIR(info.st_mode);
      entry.size = static_cast<std::uintmax_t>(info.st_size);
      entry.modified = info.st_mtime;
    }
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });

  std::size_t files = 0;
  std::size_t directories = 0;
  std::uintmax_t bytes = 0;
  for (const DirectoryEntry& entry : entries) {
    lines.push_back(FormatDirectoryEntry(entry));
    if (entry.directory) {
      ++directories;
    } else {
      ++files;
      bytes += entry.size;
    }
  }
  lines.emplace_back();
  // Directory sizes are not added to the byte total.
  lines.push_back(CountLine(files, "File(s)  ", std::to_string(bytes) + " bytes"));
  lines.push_back(CountLine(directories, "Dir(s)", more ? "  (more entries not listed)" : ""));
  return lines;
}

}  // namespace tg
