#pragma once

#include <cstdint>

namespace tg {

// The upper-left corner of a box waiting for its lower-right corner.
struct BoxMark {
  enum class Kind : std::uint8_t { kNone, kSingle, kDouble, kSpecial };
  Kind kind = Kind::kNone;
  int row = 1;
  int col = 1;
};

}  // namespace tg
