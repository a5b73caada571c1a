#pragma once

#include <cstdint>

#include "screenkit/KeyEvent.h"

namespace tg {

// The character a key gives in the box editor: the code of its first byte
// plus 128, so that the keyboard reaches the upper half of code page 437.
// Extended keys (first byte 0) give 128. A character that already lies in
// the upper half (entered by its code) is taken as it is.
std::uint8_t BoxKeyChar(const KeyEvent& key);

}  // namespace tg
