#pragma once

#include <cstdint>
#include <string_view>

#include "screenkit/Display.h"

namespace tg {

// The attribute byte of a foreground and background colour: background in
// bits 4 to 6, foreground in bits 0 to 3, and bit 7 for a foreground of 16 to
// 31 (blinking) or a background of 8 to 15.
constexpr std::uint8_t ColorAttr(int foreground, int background) {
  int attribute = (background & 15) * 16 + (foreground & 15);
  if (foreground & 16) attribute += 128;
  return static_cast<std::uint8_t>(attribute & 0xFF);
}

// Writes `text` into consecutive cells from (row, col) on, every code as its
// glyph, without moving the display cursor. A text that runs past column 80
// goes on at column 1 of the next row; nothing is written past the last cell.
// `page` and `noWait` are accepted for the callers' sake: there is one page,
// and a terminal has no retrace to wait for.
void VideoPrint(Display& display, std::string_view text, int row, int col, std::uint8_t attribute,
                int page = 0, int noWait = 1);

// Sets the attribute of every cell of the rectangle, leaving its characters.
void PaintAttr(Display& display, int top, int left, int bottom, int right, std::uint8_t attribute,
               int page = 0, int noWait = 1);

}  // namespace tg
