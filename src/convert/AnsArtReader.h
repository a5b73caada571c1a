#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "convert/Utf8Import.h"
#include "files/ScreenFile.h"

namespace tg {

// What an ANSI art reader drew into the window, and what it passed over.
struct ImportedArt {
  ScreenRowsText rows;
  bool coloursDropped = false;  // a colour, brightness, blink or reverse was set
  std::string ignored;          // the final bytes of the sequences passed over, each once
  int ignoredCount = 0;
  LeftOut leftOut;  // rows and columns of the art outside the window
};

struct ArtWindow {
  int width = 80;              // the columns of the art (its SAUCE width)
  TextPosition from = {1, 1};  // the first row and column taken
};

// Draws code page 437 ANSI art, fed a piece at a time, as an ANSI art
// viewer does (the result is the same however the bytes are pieced), and
// keeps the 80 columns by 24 rows of it from `window.from` on.
// - Every byte is a character drawn at the cursor, which then moves right,
//   but for these: line feed (10) goes to column 1 of the next row; carriage
//   return (13) to column 1; tab (9) on to the next multiple of 8 columns;
//   escape (27) starts a sequence; byte 26 ends the art. A byte 0 draws a
//   blank. The other control codes are drawn as their glyphs.
// - The art is `window.width` columns wide and grows downwards as far as it
//   is drawn. When the cursor stands past the last column, the next byte
//   or sequence goes to column 1 of the next row first.
// - Sequences ESC [ parameters final: A (up), B (down), C (right), D (left)
//   move the cursor by the number given (1 when none or 0), never above
//   row 1, left of column 1 or further right than just past the last
//   column; H and f move it to row;column (1;1 when left out). s saves the
//   cursor, u puts it back. J erases from the cursor to the end of the art
//   (0), from its start to the cursor (1) or all of it, which also puts the
//   cursor at 1;1 (2); K the same within the row, the cursor staying. m
//   (colours, brightness, blink) and t (colours by value) set nothing here
//   but `coloursDropped`; h and l (modes) nothing. Any other sequence, or
//   one with a private marker (ESC [ ?) or intermediate bytes, is passed
//   over and its final byte kept in `ignored`. A sequence broken by a byte
//   that cannot be in it is dropped, and that byte is read as usual.
// - ESC followed by anything but [ is dropped, and what follows is read as
//   usual.
// Memory stays bounded whatever is fed: only the window is kept.
class AnsArtReader {
 public:
  explicit AnsArtReader(ArtWindow window = {});

  void Feed(std::string_view bytes);
  bool done() const { return done_; }
  ImportedArt Finish() const { return art_; }

 private:
  enum class State { kGround, kEscape, kSequence };
  static constexpr int kMostParameters = 16;

  void Step(std::uint8_t byte);
  void Ground(std::uint8_t byte);
  void Sequence(std::uint8_t byte);
  void Execute(std::uint8_t final);
  void Draw(std::uint8_t code);
  void Erase(int row, int fromColumn, int toColumn);  // columns from 0, `toColumn` excluded
  void EraseAll();
  void WrapIfPast();
  int Parameter(int index, int fallback) const;

  ArtWindow window_;
  ImportedArt art_;
  int row_ = 0;     // from 0, as far down as the art goes
  int column_ = 0;  // from 0 to the width (just past the last column)
  int savedRow_ = 0;
  int savedColumn_ = 0;
  State state_ = State::kGround;
  std::array<int, kMostParameters> parameters_{};
  int parameterCount_ = 0;  // parameters begun
  bool privateOrIntermediate_ = false;
  bool done_ = false;
};

}  // namespace tg
