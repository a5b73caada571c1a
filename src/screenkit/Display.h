#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tg {

// Attribute bytes the editor uses.
namespace attr {
constexpr std::uint8_t kNormal = 7;     // light grey on black
constexpr std::uint8_t kReverse = 112;  // black on light grey
}  // namespace attr

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = attr::kNormal;
  bool operator==(const Cell&) const = default;
};

enum class CursorShape : std::uint8_t {
  kBlock,      // scan lines 0 to 7: editing
  kUnderline,  // scan lines 6 to 7: an answer is being typed
  kThinLine,   // scan line 7 only
};

struct DisplayCursor {
  int row = 1;
  int col = 1;
  bool visible = true;
  CursorShape shape = CursorShape::kBlock;
  bool operator==(const DisplayCursor&) const = default;
};

// The 80 by 25 text display: what the PC keeps in its video memory, plus the
// display cursor and the bell. Rows and columns count from 1.
//
// Besides direct cell access it offers the text area: rows 1 to 24, written
// at the display cursor, wrapping at column 80 and scrolling rows 1 to 24
// only. Every code is stored as it is; how it looks is the renderer's business.
class Display {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;
  static constexpr int kTextRows = 24;

  Cell& at(int row, int col) { return cells_[Index(row, col)]; }
  const Cell& at(int row, int col) const { return cells_[Index(row, col)]; }

  const DisplayCursor& cursor() const { return cursor_; }
  void MoveCursor(int row, int col);
  void ShowCursor(CursorShape shape);
  void HideCursor() { cursor_.visible = false; }

  // Text area output at the display cursor in the normal attribute.
  void WriteText(std::string_view text);
  void LineBreak();

  // Blanks rows 1 to 24 and homes the display cursor; row 25 is left alone.
  void ClearTextArea();
  void FillRow(int row, std::uint8_t ch, std::uint8_t attr);

  // Sounds the bell once; the terminal layer plays it on the next frame.
  void Bell() { ++bells_; }
  unsigned bells() const { return bells_; }

  // Asks for every cell to be shown afresh on the next frame, whatever the
  // terminal layer believes is on the screen already: something else may
  // have written over it. The cells themselves do not change.
  void RequestRepaint() { ++repaints_; }
  unsigned repaints() const { return repaints_; }

  // The characters of one row as a string of 80 bytes (for tests and tools).
  std::string_view RowText(int row) const;

 private:
  static int Index(int row, int col) { return (row - 1) * kCols + (col - 1); }
  void ScrollTextArea();

  std::array<Cell, kRows * kCols> cells_{};
  DisplayCursor cursor_{};
  bool pendingWrap_ = false;  // a character went into column 80
  unsigned bells_ = 0;
  unsigned repaints_ = 0;
  mutable std::array<char, kCols> rowText_{};
};

}  // namespace tg
