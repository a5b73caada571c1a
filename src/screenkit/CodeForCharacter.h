#pragma once

#include <cstdint>

namespace tg::cp437 {

// The code page 437 code that text brought in from outside uses for the
// character `ch` (not a control character): the code whose glyph it is, or
// a blank when there is none. Every way text comes in takes its codes from
// here, so that they all agree.
std::uint8_t CodeForCharacter(char32_t ch);

}  // namespace tg::cp437
