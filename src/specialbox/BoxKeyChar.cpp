/*
 * Shifts key codes below 128 up by 128; higher codes pass unchanged.
 */
#include "specialbox/BoxKeyChar.h"

namespace tg {

std::uint8_t BoxKeyChar(const KeyEvent& key) {
  if (key.ch >= 128) return key.ch;
  return static_cast<std::uint8_t>(key.ch + 128);
}

}  // namespace tg
