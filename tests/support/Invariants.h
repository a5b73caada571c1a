#pragma once

#include <string>

#include "core/Editor.h"

namespace tg::test {

// What must hold whenever the editor waits for a key: every row 80 long,
// rows 0 and 25 blank, the cursor inside rows 1 to 24 and columns 1 to 80,
// CurrentKey empty. When the main loop rests, also: no trapped key held, no
// mode waiting to be restored, and the label line and key table exactly those
// of the current input mode. Returns what is wrong, or an empty string.
std::string CheckInvariants(const Editor& ed);

}  // namespace tg::test
