#pragma once

#include <cstdint>

namespace tg {

enum class Direction : std::uint8_t { kNone, kUp, kLeft, kRight, kDown };

// The pen of line-draw mode; set afresh every time the mode is entered.
struct LineDrawState {
  bool penDown = false;
  bool doubleLines = false;
  Direction lastDirection = Direction::kNone;  // how the path entered the cursor cell
};

}  // namespace tg
