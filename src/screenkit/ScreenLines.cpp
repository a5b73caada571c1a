/*
 * Builds each fixed screen line as one string covering its whole span, then puts it on the
 * display: PrintLines writes it straight into the cells through VideoPrint, and WriteLines writes
 * it through the cursor and the text writer.
 */
#include "screenkit/ScreenLines.h"

#include <cassert>

#include "screenkit/VideoPrint.h"

namespace tg {

// Pieces are laid in order, so where two overlap the later one wins.
std::string ComposeLine(const ScreenLine& line) {
  std::string text(static_cast<std::size_t>(line.to - line.from + 1), ' ');
  for (const LinePiece& piece : line.pieces) {
    assert(piece.from >= line.from && piece.to <= line.to);  // the tables keep to their spans
    for (int col = piece.from; col <= piece.to; ++col) {
      // Once the assert is compiled out, columns outside the span are skipped rather than written
      // out of range.
      if (col < line.from || col > line.to) continue;
      // A text piece gives its character at offset col - from: TextAt(5, "ab") on a line from
      // column 3 puts 'a' at index 2.
      const char ch = piece.text.empty() ? static_cast<char>(piece.code)
                                         : piece.text[static_cast<std::size_t>(col - piece.from)];
      text[static_cast<std::size_t>(col - line.from)] = ch;
    }
  }
  return text;
}

void PrintLines(Display& display, const ScreenLines& lines, std::uint8_t attribute) {
  for (const ScreenLine& line : lines) {
    VideoPrint(display, ComposeLine(line), line.row, line.from, attribute, /*page=*/0,
               /*noWait=*/1);
  }
}

void WriteLines(Display& display, const ScreenLines& lines) {
  for (const ScreenLine& line : lines) {
    display.MoveCursor(line.row, line.from);
    display.WriteText(ComposeLine(line));
  }
}

}  // namespace tg
