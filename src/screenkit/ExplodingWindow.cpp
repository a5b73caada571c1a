#include "screenkit/ExplodingWindow.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "screenkit/BoxChars.h"
#include "screenkit/VideoPrint.h"

namespace tg {
namespace {

// The frame of each style.
constexpr std::array<FrameChars, 5> kFrameStyles = {{
    {' ', ' ', ' ', ' ', ' ', ' '},  // 0 a plain panel
    boxchar::kSingleFrame,           // 1
    boxchar::kDoubleFrame,           // 2
    boxchar::kDoubleDownFrame,       // 3 double sides, single top and bottom
    boxchar::kDoubleAcrossFrame,     // 4 single sides, double top and bottom
}};

constexpr std::uint8_t kShadeChar = 176;
constexpr int kColumnsPerStep = 3;

// The attribute of the last recolouring shadow, kept from call to call.
std::uint8_t lastShadowAttr = 0;

// The inside rectangle of one drawing step.
struct Rect {
  int left, right, top, bottom;
  bool operator==(const Rect&) const = default;
};

std::string FrameRow(std::uint8_t first, std::uint8_t middle, std::uint8_t last, int width) {
  std::string row(static_cast<std::size_t>(width + 2), static_cast<char>(middle));
  row.front() = static_cast<char>(first);
  row.back() = static_cast<char>(last);
  return row;
}

// VideoPrint, leaving out whatever falls outside the screen.
void PrintOnScreen(Display& display, std::string_view text, int row, int col, std::uint8_t attr,
                   const WindowRequest& req) {
  if (row < 1 || row > Display::kRows) return;
  if (col < 1) {
    const auto cut = static_cast<std::size_t>(1 - col);
    if (cut >= text.size()) return;
    text.remove_prefix(cut);
    col = 1;
  }
  if (col > Display::kCols) return;
  text = text.substr(0, static_cast<std::size_t>(Display::kCols - col + 1));
  VideoPrint(display, text, row, col, attr, req.page, req.noWait);
}

void DrawShadow(Display& display, const Rect& r, WindowRequest& req) {
  if (req.shadow > 0) {
    const auto attr = static_cast<std::uint8_t>(req.shadow);
    const std::string side(2, static_cast<char>(kShadeChar));
    for (int row = r.top; row <= r.bottom + 1; ++row) {
      PrintOnScreen(display, side, row, r.left - 3, attr, req);
    }
    const std::string under(static_cast<std::size_t>(r.right - r.left + 3),
                            static_cast<char>(kShadeChar));
    PrintOnScreen(display, under, r.bottom + 2, r.left - 3, attr, req);
    return;
  }
  if (req.shadow == -2) lastShadowAttr = ColorAttr(8, 0);
  if (req.shadow == -1) lastShadowAttr = 0;
  PaintAttr(display, r.top, r.left - 3, r.bottom + 1, r.left - 2, lastShadowAttr, req.page,
            req.noWait);
  PaintAttr(display, r.bottom + 2, r.left - 3, r.bottom + 2, r.right - 1, lastShadowAttr, req.page,
            req.noWait);
}

void DrawStep(Display& display, const Rect& r, WindowRequest& req) {
  const FrameChars& s = kFrameStyles[static_cast<std::size_t>(req.style)];
  const int width = r.right - r.left + 1;
  const std::uint8_t attr = ColorAttr(req.foreground, req.background);

  std::string top = FrameRow(s.topLeft, s.horizontal, s.topRight, width);
  const bool titled = !req.title.empty() && static_cast<int>(req.title.size()) <= width - 3;
  if (titled) top.replace(1, req.title.size() + 2, "[" + req.title + "]");
  PrintOnScreen(display, top, r.top - 1, r.left - 1, attr, req);
  if (titled && req.titleColour != -1) {
    PrintOnScreen(display, req.title, r.top - 1, r.left + 1,
                  ColorAttr(req.titleColour, req.background), req);
  }
  const std::string side = FrameRow(s.vertical, ' ', s.vertical, width);
  for (int row = r.top; row <= r.bottom; ++row) {
    PrintOnScreen(display, side, row, r.left - 1, attr, req);
  }
  PrintOnScreen(display, FrameRow(s.bottomLeft, s.horizontal, s.bottomRight, width), r.bottom + 1,
                r.left - 1, attr, req);
  if (req.shadow != 0) DrawShadow(display, r, req);
}

// One growth step: three columns and one row more on each side, never past
// the full size.
void Grow(Rect& r, const Rect& full) {
  if (full.left < r.left) r.left = std::max(r.left - kColumnsPerStep, full.left);
  if (full.right > r.right) r.right = std::min(r.right + kColumnsPerStep, full.right);
  if (full.top < r.top) --r.top;
  if (full.bottom > r.bottom) ++r.bottom;
}

void ResetRequest(WindowRequest& req) {
  req.title.clear();
  req.shadow = 0;
  req.explode = 0;
}

}  // namespace

void ExplodingWindow(Display& display, Console& console, WindowRequest& req) {
  display.HideCursor();
  if (req.style < 0 || req.style > 4) req.style = 0;
  const Rect full{req.left, req.right, req.top, req.bottom};
  // A window without an inside has nothing to draw, and could never be grown
  // to its size.
  if (full.right < full.left || full.bottom < full.top) {
    ResetRequest(req);
    return;
  }
  if (req.explode != -1) {
    DrawStep(display, full, req);
    ResetRequest(req);
    return;
  }
  const int halfWidth = (full.right - full.left + 1) / 2;
  const int halfHeight = (full.bottom - full.top + 1) / 2;
  Rect r{full.left + halfWidth, full.right - halfWidth, full.top + halfHeight,
         full.bottom - halfHeight};
  // At least one step, so that a window of one row and one column shows too.
  do {
    Grow(r, full);
    DrawStep(display, r, req);
    if (req.noWait == 0) {
      console.Present();
      console.SleepFor(kGrowthStepPause);
    }
  } while (r != full);
  ResetRequest(req);
}

}  // namespace tg
