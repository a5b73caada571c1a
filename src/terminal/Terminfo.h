#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The string capabilities of a terminal's compiled terminfo entry, read
// without a terminal library.
namespace tg::terminfo {

// Indexes of the standard string capabilities this program uses.
inline constexpr std::size_t kKeypadLocal = 88;  // rmkx
inline constexpr std::size_t kKeypadXmit = 89;   // smkx

// The standard string capabilities of one compiled entry (the legacy format
// with 16-bit numbers, or the one with 32-bit numbers), by index: nothing for
// an absent or cancelled capability. Nothing at all for a file that is not
// such an entry, or whose sizes and offsets point outside it. The extended
// capabilities after the standard part are not read.
std::optional<std::vector<std::optional<std::string>>> ParseEntry(std::string_view file);

// The directories searched for entries, in the order ncurses searches them:
// $TERMINFO, ~/.terminfo, each of $TERMINFO_DIRS (an empty element stands
// for the system's directories), then /etc/terminfo, /lib/terminfo and
// /usr/share/terminfo.
std::vector<std::string> SearchPath();

// The bytes of terminal `name`'s entry from the first directory of
// `directories` that has it (as DIR/x/NAME, or DIR/78/NAME with the first
// letter in hexadecimal); nothing when none has it or the name cannot be a
// file name.
std::optional<std::string> FindEntry(std::string_view name,
                                     const std::vector<std::string>& directories);

// A capability's bytes as they go to the terminal: padding ($<5>, $<2*/>)
// is left out. Nothing when it needs parameters (% codes), which this
// program never fills in.
std::optional<std::string> PlainString(std::string_view capability);

}  // namespace tg::terminfo
