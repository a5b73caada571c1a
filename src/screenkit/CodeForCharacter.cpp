/*
 * Picks a character's code by NearestCode, or a blank when none comes near; IsOwnGlyph accepts
 * only FromGlyph's exact match.
 */
#include "screenkit/CodeForCharacter.h"

#include "screenkit/Cp437.h"
#include "screenkit/NearestShape.h"

namespace tg::cp437 {

std::uint8_t CodeForCharacter(char32_t ch) {
  return NearestCode(ch).value_or(' ');
}

bool IsOwnGlyph(char32_t ch) {
  return FromGlyph(ch).has_value();
}

}  // namespace tg::cp437
