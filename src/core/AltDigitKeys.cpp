/*
 * Turns an Alt+digit press that the key table does not trap into the matching function key, so
 * Alt+1 gives F1 and Alt+0 gives F10.
 */
#include "core/AltDigitKeys.h"

namespace tg {

KeyEvent AltDigitAsFunctionKey(const KeyTrap& trap, const KeyEvent& press) {
  const bool altDigit = press.extended() && press.shift == shift::kAlt &&
                        press.scan >= scan::kDigit1 && press.scan <= scan::kDigit0;
  if (!altDigit || trap.Match(press) != 0) return press;
  // Alt+3 is kDigit1 + 2, so it becomes kF1 + 2, which is F3.
  const auto function = static_cast<std::uint8_t>(scan::kF1 + (press.scan - scan::kDigit1));
  return KeyEvent{0, function, function, 0};
}

}  // namespace tg
