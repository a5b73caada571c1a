#pragma once

#include <optional>
#include <string>

#include "screenkit/KeyEvent.h"
#include "screenkit/Paste.h"

namespace tg {

struct Editor;

// What a reader of typed text takes from the keyboard queue: a key, or a
// paste (`key` is then scan::kPaste, and `paste` its text).
struct Input {
  KeyEvent key;
  Paste paste;
};

inline bool IsPaste(const KeyEvent& key) {
  return key.extended() && key.code == scan::kPaste;
}

// Takes the next key from the keyboard queue without waiting. Trapped keys
// never arrive here. A paste is not a key: a reader of keys drops it, so
// that where typing does nothing a paste does nothing either.
std::optional<KeyEvent> ReadKeyNoWait(Editor& ed);

// Waits for the next key from the keyboard queue; trapped keys pressed
// meanwhile run their handlers in order with the keys read. Drops pastes.
KeyEvent WaitForKey(Editor& ed);

// As the two above, for the readers that take typed text (the main loop and
// a typed answer), to which a paste comes as it is.
std::optional<Input> ReadInputNoWait(Editor& ed);
Input WaitForInput(Editor& ed);

// Blocks until a key press may have arrived, unless work is already waiting:
// a ready trapped key, or (for a reader) an unread key. A loop that waits
// with it must either run trapped keys (HandleTrappedKeys, or WaitForKey) or
// hold them back (trappedKeysHeld), or a ready key would keep it from blocking.
void IdleUntilInput(Editor& ed, bool reader = true);

// A key as CurrentKey holds it: one character, or code 0 and the extended code.
std::string KeyString(const KeyEvent& key);

}  // namespace tg
