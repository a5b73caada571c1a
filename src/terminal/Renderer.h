#pragma once

#include <array>
#include <optional>
#include <string>

#include "screenkit/Display.h"
#include "terminal/Sgr.h"

namespace tg {

// Turns the display into the bytes a terminal needs to show it, sending only
// what changed since the previous frame.
//
// The terminal is expected to be in the alternate screen with autowrap off and
// no scrolling margins, at least 80 x 25, the display at its top-left corner.
// The renderer remembers what it left on the terminal (cells, SGR pen, cursor
// position, shape and visibility); whoever writes anything else to the
// terminal must call Invalidate() afterwards.
//
// The cursor travels by the shortest means: CUP, counted moves, the one-byte
// steps BS, LF and CR, RI (ESC M) for one row up, or the glyphs already on
// screen sent again. Output holds only CSI sequences, RI, those three cursor
// controls, BEL and the UTF-8 glyphs of code page 437, so no screen content
// can reach the terminal as a control character.
class Renderer {
 public:
  explicit Renderer(DisplayMode mode);

  // The bytes that bring the terminal from the previous frame to `display`:
  // only cells that changed are sent. The first frame, and the first after
  // Invalidate(), repaints all 25 rows.
  std::string Render(const Display& display);

  // The terminal's screen is unknown (after a resize or a resume): repaint
  // everything next time, cursor state included.
  void Invalidate();

 private:
  static constexpr int kCells = Display::kRows * Display::kCols;

  void PaintCells(const Display& display, std::string& out);
  void MoveTo(int row, int col, std::string& out);
  std::string Sideways(int row, int from, int to) const;
  std::string Forward(int row, int from, int to) const;
  void Put(const Cell& cell, int row, int col, std::string& out);
  void FinishCursor(const DisplayCursor& cursor, std::string& out);

  Cell& Shown(int row, int col) { return shown_[(row - 1) * Display::kCols + (col - 1)]; }
  const Cell& Shown(int row, int col) const {
    return shown_[(row - 1) * Display::kCols + (col - 1)];
  }

  DisplayMode mode_;
  std::array<Cell, kCells> shown_{};  // what the terminal shows, once screenKnown_
  bool screenKnown_ = false;
  std::optional<Pen> pen_;  // the terminal's SGR state, if known
  int termRow_ = 0;         // the terminal's cursor position; 0 when unknown
  int termCol_ = 0;         // also 0 when only the row is known (after column 80)
  std::optional<bool> termCursorVisible_;
  std::optional<int> termCursorStyle_;  // the DECSCUSR parameter last sent
  unsigned bellsRung_ = 0;              // the display's bell count already played
};

}  // namespace tg
