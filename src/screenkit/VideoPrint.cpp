/*
 * Writes characters and attributes directly into the display cells, counting cells as one running
 * index so text wraps to the next row.
 */
#include "screenkit/VideoPrint.h"

#include <algorithm>

namespace tg {

void VideoPrint(Display& display, std::string_view text, int row, int col, std::uint8_t attribute,
                int /*page*/, int /*noWait*/) {
  // Row 2, column 79 is index 158; the third character lands on index 160, which is row 3, column
  // 1.
  int cell = (row - 1) * Display::kCols + (col - 1);
  constexpr int kCells = Display::kRows * Display::kCols;
  for (char ch : text) {
    // A start before the first cell gives a negative index, so nothing at all is written.
    if (cell < 0 || cell >= kCells) return;
    display.at(cell / Display::kCols + 1, cell % Display::kCols + 1) =
        Cell{static_cast<std::uint8_t>(ch), attribute};
    ++cell;
  }
}

void PaintAttr(Display& display, int top, int left, int bottom, int right, std::uint8_t attribute,
               int /*page*/, int /*noWait*/) {
  // The rectangle is clipped to the display; one wholly outside it, or with bottom above top,
  // leaves every cell alone.
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, Display::kRows);
  right = std::min(right, Display::kCols);
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) display.at(row, col).attr = attribute;
  }
}

}  // namespace tg
