#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tg {

struct TerminalSize {
  int cols = 80;
  int rows = 25;
  bool operator==(const TerminalSize&) const = default;
};

// The size of the terminal on `fd`; 80 x 25 when it cannot be told.
TerminalSize QueryTerminalSize(int fd);

// Whether the whole 80 x 25 display fits.
bool HoldsDisplay(TerminalSize size);

// What a terminal too small for the display shows instead: the screen
// cleared and, centred, a message that names the size needed and the size
// now, and below it, where there is room, SizeNoticeHint; cursor hidden.
// Positioned with CUP only (output processing is off).
std::string PaintSizeNotice(TerminalSize size);

// The lines of that message for a terminal of `size`: the longest of its
// forms that fits, broken between words and never inside a size ("80 x 25",
// "(now 60 x 20)."). On a terminal too small for the shortest form, none.
std::vector<std::string> SizeNoticeLines(TerminalSize size);

// How to end the program from the notice, in the longest form that fits a
// line of `size` with a blank line between it and the message's
// `messageLines` lines; empty when none fits.
std::string SizeNoticeHint(TerminalSize size, std::size_t messageLines);

}  // namespace tg
