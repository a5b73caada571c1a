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
// now, cursor hidden. Positioned with CUP only (output processing is off).
std::string PaintSizeNotice(TerminalSize size);

// `text` broken at blanks into lines of at most `width` characters; a word
// longer than that is cut.
std::vector<std::string> WrapWords(std::string_view text, int width);

}  // namespace tg
