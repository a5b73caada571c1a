#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tg {

// The small pieces of state the editor keeps for its tools. The tools give
// them meaning; the editor only holds them, so they live down here.

// The upper-left corner of a box waiting for its lower-right corner.
struct BoxMark {
  enum class Kind : std::uint8_t { kNone, kSingle, kDouble, kSpecial };
  Kind kind = Kind::kNone;
  int row = 1;
  int col = 1;
};

// Eight sets of ten graphics characters, typed by F1..F10 in graphics input.
// Indexed [set 1..8][key 1..10]; index 0 of each is unused.
using CharSets = std::array<std::array<std::uint8_t, 11>, 9>;

enum class Direction : std::uint8_t { kNone, kUp, kLeft, kRight, kDown };

// The pen of line-draw mode; set afresh every time the mode is entered.
struct LineDrawState {
  bool penDown = false;
  bool doubleLines = false;
  Direction lastDirection = Direction::kNone;  // how the path entered the cursor cell
};

// The six characters of the special box, each one character or empty. An
// empty field draws nothing at its places. Kept for the whole run.
struct SpecialBox {
  std::string ul, ur, ll, lr, hs, vs;
};

}  // namespace tg
