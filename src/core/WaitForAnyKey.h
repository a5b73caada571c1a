#pragma once

#include "screenkit/KeyEvent.h"

namespace tg {

struct Editor;

// Waits, without spinning, for the next key that is not trapped, and takes
// it. Handlers of trapped keys pressed meanwhile wait until after it.
KeyEvent WaitForAnyKey(Editor& ed);

}  // namespace tg
