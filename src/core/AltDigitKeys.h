#pragma once

#include "core/KeyTrap.h"
#include "screenkit/KeyEvent.h"

namespace tg {

// Esc then a digit, the way around function keys that a terminal keeps for
// itself (F10 for a menu, F1 for its own help): Alt+1 .. Alt+9 and Alt+0,
// which Esc followed by the digit also gives, are pressed as F1 .. F9 and F10
// wherever the key table in force does not trap that Alt key itself
// (graphics input's Alt+1 .. Alt+8 choose a character set). Every other
// press comes back as it is.
KeyEvent AltDigitAsFunctionKey(const KeyTrap& trap, const KeyEvent& press);

}  // namespace tg
