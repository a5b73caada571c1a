#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace tg {

struct DirectoryEntry {
  std::string name;
  bool directory = false;
  std::uintmax_t size = 0;
  std::time_t modified = 0;
};

// One line of the listing: date and time of the last change, the size (or
// "<DIR>" for a directory), then the name, cut to fit 80 columns. The name
// is the editor's form of it (ShownName).
std::string FormatDirectoryEntry(const DirectoryEntry& entry);

// The listing of directory `path`: a heading, one line per entry in name
// order, and the counts. At most `maxEntries` entries are listed; a line says
// so when there are more.
std::vector<std::string> ListDirectory(const std::string& path, std::size_t maxEntries = 100000);

}  // namespace tg
