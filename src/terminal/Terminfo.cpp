/*
 * Reads compiled terminfo entries without a terminal library. SearchPath lists the directories in
 * order. FindEntry reads the first matching file, up to kMaxEntry bytes. ParseEntry walks the
 * header sizes to the string offset table and extracts each standard string capability.
 * PlainString strips padding so that a capability can be written as it stands. Sizes and offsets
 * are checked against the file before strings are taken, and a file that fails these checks yields
 * nothing.
 */
#include "terminal/Terminfo.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tg::terminfo {
namespace {

constexpr int kLegacyMagic = 0432;  // numbers of 16 bits
constexpr int kWideMagic = 01036;   // numbers of 32 bits
constexpr std::size_t kHeaderShorts = 6;
constexpr std::size_t kMaxEntry = 1 << 16;  // ncurses' own limit on an entry's size

// The little-endian 16-bit value at `at`, signed as terminfo stores it.
int Short(std::string_view file, std::size_t at) {
  // Bytes 0xFF 0xFF give -1, the marker for an absent capability; bytes 0x1A 0x01 give 282.
  const auto lo = static_cast<std::uint8_t>(file[at]);
  const auto hi = static_cast<std::uint8_t>(file[at + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

bool Readable(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // The size limit is checked after the whole file has been read; a file of exactly kMaxEntry
  // bytes is accepted.
  return !in.bad() && bytes.size() <= kMaxEntry;
}

void AddSystemDirectories(std::vector<std::string>& dirs) {
  for (const char* dir : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}) {
    dirs.emplace_back(dir);
  }
}

// The length of the padding $<...> at the start of `s`, or 0 when it is not
// padding: digits with an optional decimal, then '*' and '/' in any order.
std::size_t PaddingLength(std::string_view s) {
  if (s.size() < 3 || s[0] != '$' || s[1] != '<') return 0;
  std::size_t i = 2;
  bool digits = false;
  // "$<5>" gives 4, "$<1.5*>" gives 7, and "$<*>" or "$<5" give 0 (no digits, or no closing '>').
  while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.')) {
    digits = true;
    ++i;
  }
  while (i < s.size() && (s[i] == '*' || s[i] == '/')) ++i;
  if (!digits || i >= s.size() || s[i] != '>') return 0;
  return i + 1;
}

}  // namespace

std::optional<std::vector<std::optional<std::string>>> ParseEntry(std::string_view file) {
  if (file.size() < kHeaderShorts * 2) return std::nullopt;
  const int magic = Short(file, 0);
  if (magic != kLegacyMagic && magic != kWideMagic) return std::nullopt;
  const int names = Short(file, 2), bools = Short(file, 4), numbers = Short(file, 6),
            strings = Short(file, 8), table = Short(file, 10);
  // Short sign-extends, so a count of 0x8000 or more reads as negative and is rejected here.
  if (names < 0 || bools < 0 || numbers < 0 || strings < 0 || table < 0) return std::nullopt;

  // The names section, then one byte per boolean; with 10 bytes of names and 37 booleans, 12 + 47
  // = 59 is rounded up to 60.
  std::size_t at = kHeaderShorts * 2 + static_cast<std::size_t>(names + bools);
  if (at % 2 != 0) ++at;  // the numbers start on an even byte
  // Each number takes 2 bytes in the legacy format and 4 in the wide one.
  at += static_cast<std::size_t>(numbers) * (magic == kWideMagic ? 4 : 2);
  const std::size_t offsets = at;
  const std::size_t tableStart = offsets + static_cast<std::size_t>(strings) * 2;
  const std::size_t tableEnd = tableStart + static_cast<std::size_t>(table);
  // Only the table's end needs checking: the offset array lies below tableStart, so every Short
  // read in the loop is inside the file.
  if (tableEnd > file.size()) return std::nullopt;

  std::vector<std::optional<std::string>> result(static_cast<std::size_t>(strings));
  for (std::size_t i = 0; i < result.size(); ++i) {
    const int offset = Short(file, offsets + 2 * i);
    // A negative offset leaves that capability's slot empty.
    if (offset < 0) continue;  // -1 absent, -2 cancelled
    const std::size_t start = tableStart + static_cast<std::size_t>(offset);
    if (start >= tableEnd) return std::nullopt;
    const std::size_t end = file.find('\0', start);
    // The string must end with a NUL inside the string table, or the whole entry is rejected.
    if (end == std::string_view::npos || end >= tableEnd) return std::nullopt;
    result[i] = std::string(file.substr(start, end - start));
  }
  return result;
}

std::vector<std::string> SearchPath() {
  std::vector<std::string> dirs;
  // TERMINFO counts only when non-empty, and HOME only when it is an absolute path.
  if (const char* own = std::getenv("TERMINFO"); own != nullptr && own[0] != '\0') {
    dirs.emplace_back(own);
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    dirs.push_back(std::string(home) + "/.terminfo");
  }
  if (const char* list = std::getenv("TERMINFO_DIRS"); list != nullptr) {
    std::string_view rest = list;
    for (;;) {
      const std::size_t colon = rest.find(':');
      const std::string_view dir = rest.substr(0, colon);
      // Any empty element stands for the system directories: "a::b" gives a, the system
      // directories, then b, and an empty TERMINFO_DIRS gives them once here.
      if (dir.empty()) {
        AddSystemDirectories(dirs);
      } else {
        dirs.emplace_back(dir);
      }
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  // Added even when TERMINFO_DIRS already named them, so they can appear twice and are then
  // searched twice.
  AddSystemDirectories(dirs);
  return dirs;
}

std::optional<std::string> FindEntry(std::string_view name,
                                     const std::vector<std::string>& directories) {
  // Rejecting '/', "." and ".." keeps the name a single file inside one letter directory.
  if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..") {
    return std::nullopt;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  const auto first = static_cast<std::uint8_t>(name[0]);
  const std::string letter(1, name[0]);
  // For "xterm" the first byte 'x' (0x78) gives the subdirectories "x" and "78".
  const std::string hex = {kHex[first >> 4], kHex[first & 15]};
  std::string bytes;
  for (const std::string& dir : directories) {
    for (const std::string& sub : {letter, hex}) {
      // Within each directory the letter form is tried before the hexadecimal one; `bytes` is
      // reused between attempts.
      if (Readable(dir + "/" + sub + "/" + std::string(name), bytes)) return bytes;
    }
  }
  return std::nullopt;
}

std::optional<std::string> PlainString(std::string_view capability) {
  std::string out;
  while (!capability.empty()) {
    // Any '%', even "%%", marks a parameterised capability and rejects the whole string.
    if (capability[0] == '%') return std::nullopt;
    // Padding is dropped wherever it stands: "ab$<5>c" gives "abc", while "$<x>" is not padding
    // and is kept character by character.
    const std::size_t padding = PaddingLength(capability);
    if (padding > 0) {
      capability.remove_prefix(padding);
      continue;
    }
    out.push_back(capability[0]);
    capability.remove_prefix(1);
  }
  return out;
}

}  // namespace tg::terminfo
