#include "screenkit/CodeForCharacter.h"

#include "screenkit/Cp437.h"

namespace tg::cp437 {

std::uint8_t CodeForCharacter(char32_t ch) {
  return FromUnicode(ch).value_or(' ');
}

}  // namespace tg::cp437
