#pragma once

#include <cstdint>

namespace tg::cp437 {

// The code page 437 code that text brought in from outside uses for the
// character `ch` (not a control character): the code whose glyph it is, or
// the code nearest in shape (NearestCode), or a blank when none comes near.
// Every way text comes in takes its codes from here, so that they all agree.
std::uint8_t CodeForCharacter(char32_t ch);

// Whether `ch` is the glyph of its code itself, not another character drawn
// alike or near: a file name takes only these, since the file system tells
// the others apart.
bool IsOwnGlyph(char32_t ch);

}  // namespace tg::cp437
