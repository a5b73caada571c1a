#include "terminal/Renderer.h"

#include <algorithm>
#include <string_view>

#include "screenkit/Cp437.h"

namespace tg {
namespace {

constexpr char kHideCursor[] = "\x1b[?25l";
constexpr char kShowCursor[] = "\x1b[?25h";

// Frames with more cell output than this may reach the terminal in pieces, so
// the cursor is hidden while they are painted; it would otherwise be seen
// jumping across the screen. Smaller frames arrive in one piece.
constexpr std::size_t kMaxUnhiddenPaint = 128;

// A move to the right may send the glyphs already on screen again instead of
// a cursor movement when that is shorter; never more than this many.
constexpr int kMaxRewrite = 4;

// Several bells in one frame would only be heard as one long noise.
constexpr unsigned kMaxBellsPerFrame = 3;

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

// `n` times the one-step movement `step`, or the counted sequence CSI n
// `final` (CUU, CUD, CUF, CUB), whichever is shorter.
std::string Steps(int n, std::string_view step, char final) {
  std::string counted = "\x1b[";
  if (n != 1) AppendNumber(n, counted);
  counted.push_back(final);
  if (step.empty() || n * step.size() >= counted.size()) return counted;
  std::string repeated;
  for (int i = 0; i < n; ++i) repeated += step;
  return repeated;
}

void KeepShorter(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) best = std::move(candidate);
}

int CursorStyle(CursorShape shape) {
  // DECSCUSR 2: steady block, 4: steady underline (the nearest to a thin line).
  return shape == CursorShape::kBlock ? 2 : 4;
}

}  // namespace

Renderer::Renderer(DisplayMode mode) : mode_(mode) {}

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
      Cell& shown = Shown(row, col);
      if (screenKnown_ && cell == shown) continue;
      MoveTo(row, col, out);
      Put(cell, row, col, out);
      shown = cell;
    }
  }
  screenKnown_ = true;
}

// Whatever the moves below pass over, the terminal shows as Shown() says:
// cells are painted in order, so every cell before (row, col) is either
// unchanged or already painted, and the cursor is placed after all of them.
void Renderer::MoveTo(int row, int col, std::string& out) {
  if (termRow_ == row && termCol_ == col) return;
  std::string best;
  AppendCursorPosition(row, col, best);
  if (termRow_ != 0) {
    // Up and down keep the column: RI and LF never scroll here, since the
    // target row is on the display and the terminal holds all of it.
    const int down = row - termRow_;
    std::string vertical;
    if (down > 0) vertical = Steps(down, "\n", 'B');
    if (down < 0) vertical = Steps(-down, "\x1bM", 'A');

    std::string horizontal = "\r" + Forward(row, 1, col);
    if (termCol_ != 0) KeepShorter(horizontal, Sideways(row, termCol_, col));
    KeepShorter(best, vertical + horizontal);
  }
  out += best;
  termRow_ = row;
  termCol_ = col;
}

// From column `from` to column `to` on the row the cursor is on.
std::string Renderer::Sideways(int row, int from, int to) const {
  if (to < from) return Steps(from - to, "\b", 'D');
  return Forward(row, from, to);
}

// To the right: CUF, or the glyphs of the cells passed over when they are
// shorter and need no change of pen.
std::string Renderer::Forward(int row, int from, int to) const {
  if (to == from) return {};
  std::string forward = Steps(to - from, {}, 'C');
  if (to - from > kMaxRewrite) return forward;
  std::string rewrite;
  for (int c = from; c < to; ++c) {
    const Cell& cell = Shown(row, c);
    if (PenFor(cell.attr, mode_) != pen_) return forward;
    cp437::AppendUtf8(cell.ch, rewrite);
  }
  KeepShorter(forward, std::move(rewrite));
  return forward;
}

void Renderer::Put(const Cell& cell, int row, int col, std::string& out) {
  const Pen pen = PenFor(cell.attr, mode_);
  AppendSgr(pen_, pen, out);
  pen_ = pen;
  cp437::AppendUtf8(cell.ch, out);
  // After column 80 the cursor stays there with autowrap off, or moves on when
  // the terminal is wider than the display: the column counts as unknown.
  termRow_ = row;
  termCol_ = col < Display::kCols ? col + 1 : 0;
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
  MoveTo(std::clamp(cursor.row, 1, Display::kRows), std::clamp(cursor.col, 1, Display::kCols), out);
  if (termCursorVisible_ != true) {
    out += kShowCursor;
    termCursorVisible_ = true;
  }
}

}  // namespace tg
