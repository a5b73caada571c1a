#include "terminal/Renderer.h"

#include <algorithm>

#include "screenkit/Cp437.h"

namespace tg {
namespace {

constexpr char kHideCursor[] = "\x1b[?25l";
constexpr char kShowCursor[] = "\x1b[?25h";

// Frames with more cell output than this may reach the terminal in pieces, so
// the cursor is hidden while they are painted; it would otherwise be seen
// jumping across the screen. Smaller frames arrive in one piece.
constexpr std::size_t kMaxUnhiddenPaint = 128;

// Unchanged cells between two changed ones on a row are sent again instead of
// a cursor movement when that is shorter; never more than this many.
constexpr int kMaxRewrite = 4;

// Several bells in one frame would only be heard as one long noise.
constexpr unsigned kMaxBellsPerFrame = 3;

void AppendNumber(int n, std::string& out) {
  if (n >= 10) AppendNumber(n / 10, out);
  out.push_back(static_cast<char>('0' + n % 10));
}

// CUP; the 1s are left to their defaults.
void AppendCursorPosition(int row, int col, std::string& out) {
  out += "\x1b[";
  if (row != 1 || col != 1) AppendNumber(row, out);
  if (col != 1) {
    out.push_back(';');
    AppendNumber(col, out);
  }
  out.push_back('H');
}

// CUF
void AppendCursorForward(int n, std::string& out) {
  out += "\x1b[";
  if (n != 1) AppendNumber(n, out);
  out.push_back('C');
}

int CursorStyle(CursorShape shape) {
  // DECSCUSR 2: steady block, 4: steady underline (the nearest to a thin line).
  return shape == CursorShape::kBlock ? 2 : 4;
}

}  // namespace

Renderer::Renderer(ColorMode mode) : mode_(mode) {}

void Renderer::Invalidate() {
  screenKnown_ = false;
  pen_.reset();
  termRow_ = termCol_ = 0;
  termCursorVisible_.reset();
  termCursorStyle_.reset();
}

std::string Renderer::Render(const Display& display) {
  std::string paint;
  PaintCells(display, paint);

  std::string out;
  const DisplayCursor& cursor = display.cursor();
  const bool hide = !cursor.visible || paint.size() > kMaxUnhiddenPaint;
  if (hide && termCursorVisible_ != false) {
    out += kHideCursor;
    termCursorVisible_ = false;
  }
  out += paint;
  FinishCursor(cursor, out);

  const unsigned bells = std::min(display.bells() - bellsRung_, kMaxBellsPerFrame);
  out.append(bells, '\a');
  bellsRung_ = display.bells();
  return out;
}

void Renderer::PaintCells(const Display& display, std::string& out) {
  for (int row = 1; row <= Display::kRows; ++row) {
    for (int col = 1; col <= Display::kCols; ++col) {
      const Cell& cell = display.at(row, col);
      Cell& shown = shown_[(row - 1) * Display::kCols + (col - 1)];
      if (screenKnown_ && cell == shown) continue;
      MoveTo(display, row, col, out);
      Put(cell, row, col, out);
      shown = cell;
    }
  }
  screenKnown_ = true;
}

// Cells between the terminal's cursor and (row, col) are unchanged: they are
// visited in order, so any changed one would have been painted already.
void Renderer::MoveTo(const Display& display, int row, int col, std::string& out) {
  if (termRow_ == row && termCol_ == col) return;
  if (termRow_ != row || termCol_ == 0 || termCol_ > col) {
    AppendCursorPosition(row, col, out);
    termRow_ = row;
    termCol_ = col;
    return;
  }
  const int gap = col - termCol_;
  std::string forward;
  AppendCursorForward(gap, forward);
  if (gap <= kMaxRewrite) {
    std::string rewrite;
    bool samePen = true;
    for (int c = termCol_; c < col && samePen; ++c) {
      const Cell& cell = display.at(row, c);
      samePen = PenFor(cell.attr, mode_) == pen_;
      cp437::AppendUtf8(cell.ch, rewrite);
    }
    if (samePen && rewrite.size() <= forward.size()) forward = std::move(rewrite);
  }
  out += forward;
  termCol_ = col;
}

void Renderer::Put(const Cell& cell, int row, int col, std::string& out) {
  const Pen pen = PenFor(cell.attr, mode_);
  AppendSgr(pen_, pen, out);
  pen_ = pen;
  cp437::AppendUtf8(cell.ch, out);
  // After column 80 the cursor stays there with autowrap off, or moves on when
  // the terminal is wider than the display: the position counts as unknown.
  if (col < Display::kCols) {
    termRow_ = row;
    termCol_ = col + 1;
  } else {
    termRow_ = termCol_ = 0;
  }
}

void Renderer::FinishCursor(const DisplayCursor& cursor, std::string& out) {
  const int style = CursorStyle(cursor.shape);
  if (termCursorStyle_ != style) {
    out += "\x1b[";
    AppendNumber(style, out);
    out += " q";
    termCursorStyle_ = style;
  }
  if (!cursor.visible) return;
  const int row = std::clamp(cursor.row, 1, Display::kRows);
  const int col = std::clamp(cursor.col, 1, Display::kCols);
  if (termRow_ != row || termCol_ != col) {
    AppendCursorPosition(row, col, out);
    termRow_ = row;
    termCol_ = col;
  }
  if (termCursorVisible_ != true) {
    out += kShowCursor;
    termCursorVisible_ = true;
  }
}

}  // namespace tg
