/*
 * Keeps the cells, cursor and counters of the 80 by 25 display, and writes text into rows 1 to 24.
 * WriteText stores each byte at the cursor in the normal attribute and holds back the wrap after
 * column 80 until the next byte comes. LineBreak scrolls only rows 1 to 24.
 */
#include "screenkit/Display.h"

#include <algorithm>

namespace tg {

void Display::MoveCursor(int row, int col) {
  cursor_.row = row;
  cursor_.col = col;
  pendingWrap_ = false;
}

void Display::ShowCursor(CursorShape shape) {
  cursor_.visible = true;
  cursor_.shape = shape;
}

void Display::WriteText(std::string_view text) {
  for (char c : text) {
    // The wrap owed by a byte in column 80 happens only now, so a row that is exactly 80 bytes
    // long leaves no empty row after it.
    if (pendingWrap_) {
      pendingWrap_ = false;
      LineBreak();
    }
    at(cursor_.row, cursor_.col) = Cell{static_cast<std::uint8_t>(c), attr::kNormal};
    if (cursor_.col == kCols) {
      pendingWrap_ = true;  // stays shown on column 80 until more text follows
    } else {
      ++cursor_.col;
    }
  }
}

void Display::LineBreak() {
  pendingWrap_ = false;
  cursor_.col = 1;
  // A cursor on row 25 is pulled back to row 24 before the scroll, so row 25 is never written by
  // the text area.
  if (cursor_.row >= kTextRows) {
    cursor_.row = kTextRows;
    ScrollTextArea();
  } else {
    ++cursor_.row;
  }
}

void Display::ScrollTextArea() {
  // Moves rows 2 to 24 up one row onto rows 1 to 23, then blanks row 24.
  std::copy(cells_.begin() + kCols, cells_.begin() + kTextRows * kCols, cells_.begin());
  FillRow(kTextRows, ' ', attr::kNormal);
}

void Display::ClearTextArea() {
  for (int row = 1; row <= kTextRows; ++row) FillRow(row, ' ', attr::kNormal);
  MoveCursor(1, 1);
}

void Display::FillRow(int row, std::uint8_t ch, std::uint8_t attribute) {
  std::fill_n(cells_.begin() + Index(row, 1), kCols, Cell{ch, attribute});
}

std::string_view Display::RowText(int row) const {
  // The view points into one buffer that each call fills again, so it holds only until the next
  // RowText call on the same display.
  for (int col = 1; col <= kCols; ++col) rowText_[col - 1] = static_cast<char>(at(row, col).ch);
  return {rowText_.data(), rowText_.size()};
}

}  // namespace tg
