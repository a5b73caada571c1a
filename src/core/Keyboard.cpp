/*
 * Reads from the editor's keyboard queue, which RecogniseKeys fills. The waiting readers loop:
 * they run ready trapped keys, take a queued input if there is one, and otherwise block in the
 * console.
 */
#include "core/Keyboard.h"

#include <utility>

#include "core/Editor.h"
#include "core/TrappedKeys.h"

namespace tg {

std::optional<Input> ReadInputNoWait(Editor& ed) {
  RecogniseKeys(ed);
  if (ed.keyboard.empty()) return std::nullopt;
  Input input{ed.keyboard.front().key, std::move(ed.keyboard.front().paste)};
  ed.keyboard.pop_front();
  return input;
}

Input WaitForInput(Editor& ed) {
  for (;;) {
    HandleTrappedKeys(ed, TrapOrder::kBeforeQueuedKeys);
    if (auto input = ReadInputNoWait(ed)) return std::move(*input);
    IdleUntilInput(ed);
  }
}

std::optional<KeyEvent> ReadKeyNoWait(Editor& ed) {
  for (;;) {
    const std::optional<Input> input = ReadInputNoWait(ed);
    if (!input) return std::nullopt;
    // A paste is taken off the queue and dropped, and the loop goes on to the next entry.
    if (!IsPaste(input->key)) return input->key;
  }
}

KeyEvent WaitForKey(Editor& ed) {
  for (;;) {
    HandleTrappedKeys(ed, TrapOrder::kBeforeQueuedKeys);
    if (const auto key = ReadKeyNoWait(ed)) return *key;
    IdleUntilInput(ed);
  }
}

void IdleUntilInput(Editor& ed, bool reader) {
  RecogniseKeys(ed, /*pastUnreadKeys=*/!reader);
  // While trappedKeysHeld is above 0 a ready key cannot run, so it does not cut the wait short.
  if (ed.trappedKeysHeld == 0 && ed.trap.AnyReady()) return;
  if (reader && !ed.keyboard.empty()) return;
  ed.console.WaitForKey();
}

std::string KeyString(const KeyEvent& key) {
  if (key.extended()) return std::string{'\0', static_cast<char>(key.code)};
  return std::string(1, static_cast<char>(key.ch));
}

}  // namespace tg
