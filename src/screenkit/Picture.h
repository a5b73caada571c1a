#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "screenkit/Display.h"

namespace tg {

// A letter of a picture's colour map and the attribute it stands for.
struct Ink {
  char letter;
  std::uint8_t attribute;
};

// A fixed screen written in the source as it looks.
//
// `glyphs` is a raw string that starts with a line break and holds one line
// per screen row, each ended by a line break. Every row is as wide as the
// first, blanks at its end included, and every character is the glyph of one
// code page 437 code as the display shows it: a blank is code 32, ═ is 205.
// Other characters for the same shapes (β for ß, ▶ for ►) are refused, so
// that each code is written one way only, and so is the no-break space of
// code 255, which cannot be told from a blank when reading.
//
// The word $VER stands for the program's version (TG_VERSION), followed by
// blanks where it is narrower than those four cells; a wider one is a fault.
//
// Every cell is in the `plain` attribute, except where `colours` says
// otherwise: a raw string of as many rows, with a letter from `legend` under
// each cell of another attribute and a blank under the rest. Blanks at the
// end of its rows may be left out, so a row of plain cells is an empty line.
struct PictureSource {
  std::string_view name = {};  // what the message of a fault in it calls it
  int top = 1;                 // the display row and column of the first glyph
  int left = 1;
  std::string_view glyphs = {};
  std::uint8_t plain = attr::kNormal;
  std::string_view colours = {};
  std::span<const Ink> legend = {};
};

// A picture that breaks the rules above: a glyph without a code, a row of
// another width, a colour letter not in the legend, a picture that reaches
// past the display. The pages are read while the program starts, so such a
// fault stops the program and every test that holds the page before anything
// is shown, with a message that names the picture, the row and the column.
class PictureFault : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A picture read into the cells it puts on the display.
class Picture {
 public:
  explicit Picture(const PictureSource& source);  // throws PictureFault

  int top() const { return top_; }
  int left() const { return left_; }
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  // Row and column count from 1 inside the picture.
  const Cell& at(int row, int col) const {
    return cells_[static_cast<std::size_t>((row - 1) * cols_ + (col - 1))];
  }

 private:
  int top_ = 1, left_ = 1, rows_ = 0, cols_ = 0;
  std::vector<Cell> cells_;
};

// Puts every cell of the picture on the display, each in its own attribute,
// without moving the display cursor.
void DrawPicture(Display& display, const Picture& picture);

}  // namespace tg
