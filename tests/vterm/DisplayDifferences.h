#pragma once

// How a terminal emulator's screen differs from the display it should show.

#include <cstdint>
#include <sstream>
#include <string>

#include "screenkit/Cp437.h"
#include "screenkit/Display.h"
#include "terminal/Sgr.h"
#include "vterm/VTermTerminal.h"

namespace tg {
namespace detail {

using CellView = VTermTerminal::CellView;

// Palette indexes of the PC colours in the terminal's ANSI palette.
inline constexpr int kBlack = 0, kRed = 1, kGreen = 2, kYellow = 3, kBlue = 4, kMagenta = 5,
                     kCyan = 6, kWhite = 7;
inline constexpr int kAnsiOfPc[8] = {
    kBlack,  kBlue, kGreen, kCyan, kRed, kMagenta,
    kYellow,  // brown
    kWhite,   // light grey
};

// The VGA's colours by ANSI index, 0xRRGGBB, written out here as the
// hardware's palette rather than taken from the code under test.
inline constexpr std::uint32_t kVga[16] = {
    0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA,
    0x555555, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF};

inline CellView Expected(const Cell& cell, DisplayMode mode) {
  CellView view;
  view.ch = cp437::ToUnicode(cell.ch);
  view.blink = (cell.attr & 0x80) != 0;
  const int background = (cell.attr >> 4) & 7;
  if (mode == DisplayMode::kMono) {
    view.reverse = background != 0;
    return view;
  }
  view.fg = kAnsiOfPc[cell.attr & 7] + ((cell.attr & 8) != 0 ? 8 : 0);
  view.bg = kAnsiOfPc[background];
  if (mode == DisplayMode::kTrueColor) {
    view.fg = VTermTerminal::kRgb | static_cast<int>(kVga[view.fg]);
    view.bg = VTermTerminal::kRgb | static_cast<int>(kVga[view.bg]);
  }
  return view;
}

inline std::string Describe(const CellView& v) {
  std::ostringstream s;
  s << "U+" << std::hex << static_cast<std::uint32_t>(v.ch) << std::dec << " fg " << v.fg << " bg "
    << v.bg << (v.blink ? " blink" : "") << (v.reverse ? " reverse" : "")
    << (v.otherAttributes ? " +other" : "");
  return s.str();
}

}  // namespace detail

// Every cell and the cursor of the terminal against the display: what
// differs, or nothing when the terminal shows exactly the display.
inline std::string DisplayDifferences(const VTermTerminal& term, const Display& display,
                                      DisplayMode mode) {
  using namespace detail;
  std::ostringstream problems;
  int mismatches = 0;
  for (int row = 1; row <= Display::kRows; ++row) {
    for (int col = 1; col <= Display::kCols; ++col) {
      const CellView want = Expected(display.at(row, col), mode);
      const CellView got = term.At(row, col);
      if (want == got) continue;
      if (++mismatches <= 5) {
        problems << "\n  cell " << row << "," << col << ": want " << Describe(want) << ", got "
                 << Describe(got);
      }
    }
  }
  if (mismatches > 5) problems << "\n  ... " << mismatches << " cells differ";

  const DisplayCursor& cursor = display.cursor();
  if (term.cursorVisible() != cursor.visible) problems << "\n  cursor visibility differs";
  if (cursor.visible && (term.cursorRow() != cursor.row || term.cursorCol() != cursor.col)) {
    problems << "\n  cursor at " << term.cursorRow() << "," << term.cursorCol() << ", want "
             << cursor.row << "," << cursor.col;
  }
  const int shape = cursor.shape == CursorShape::kBlock ? VTERM_PROP_CURSORSHAPE_BLOCK
                                                        : VTERM_PROP_CURSORSHAPE_UNDERLINE;
  if (term.cursorShape() != shape || term.cursorBlinks()) {
    problems << "\n  cursor shape " << term.cursorShape()
             << (term.cursorBlinks() ? " blinking" : "") << ", want steady " << shape;
  }

  return problems.str();
}

}  // namespace tg
