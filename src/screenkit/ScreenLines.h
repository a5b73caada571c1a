#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screenkit/Display.h"

namespace tg {

// One piece of a fixed screen line: a text from a column on, or one character
// code at every column of a range.
struct LinePiece {
  int from = 0;
  int to = 0;
  std::string_view text;  // empty for a run of `code`
  std::uint8_t code = 0;
};

constexpr LinePiece TextAt(int col, std::string_view text) {
  return {col, col + static_cast<int>(text.size()) - 1, text, 0};
}
constexpr LinePiece CharAt(std::uint8_t code, int col) {
  return {col, col, {}, code};
}
constexpr LinePiece CharRun(std::uint8_t code, int from, int to) {
  return {from, to, {}, code};
}

// A line of a fixed screen (a help page, a menu, a title page): it covers
// columns `from` to `to` of `row`, and every column of that span that no
// piece names is a blank.
struct ScreenLine {
  int row = 0;
  int from = 0;
  int to = 0;
  std::vector<LinePiece> pieces;
};

using ScreenLines = std::vector<ScreenLine>;

// The characters of the line's whole span, its pieces laid over blanks.
std::string ComposeLine(const ScreenLine& line);

// Writes every line straight into the display cells, in `attribute`.
void PrintLines(Display& display, const ScreenLines& lines, std::uint8_t attribute);

// Writes every line through the text area, in the normal attribute.
void WriteLines(Display& display, const ScreenLines& lines);

}  // namespace tg
