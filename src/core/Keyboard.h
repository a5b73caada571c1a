#pragma once

#include <optional>
#include <string>

#include "screenkit/KeyEvent.h"

namespace tg {

struct Editor;

// Takes the next key from the keyboard queue without waiting. Trapped keys
// never arrive here.
std::optional<KeyEvent> ReadKeyNoWait(Editor& ed);

// Waits for the next key from the keyboard queue; trapped keys pressed
// meanwhile run their handlers in order with the keys read.
KeyEvent WaitForKey(Editor& ed);

// Blocks until a key press may have arrived, unless work is already waiting:
// a ready trapped key, or (for a reader) an unread key. A loop that waits
// with it must either run trapped keys (HandleTrappedKeys, or WaitForKey) or
// hold them back (trappedKeysHeld), or a ready key would keep it from blocking.
void IdleUntilInput(Editor& ed, bool reader = true);

// A key as CurrentKey holds it: one character, or code 0 and the extended code.
std::string KeyString(const KeyEvent& key);

}  // namespace tg
