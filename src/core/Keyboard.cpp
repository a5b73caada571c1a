#include "core/Keyboard.h"

#include "core/Editor.h"
#include "core/TrappedKeys.h"

namespace tg {

std::optional<KeyEvent> ReadKeyNoWait(Editor& ed) {
  RecogniseKeys(ed);
  if (ed.keyboard.empty()) return std::nullopt;
  const KeyEvent key = ed.keyboard.front().key;
  ed.keyboard.pop_front();
  return key;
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
  if (ed.trappedKeysHeld == 0 && ed.trap.AnyReady()) return;
  if (reader && !ed.keyboard.empty()) return;
  ed.console.WaitForKey();
}

std::string KeyString(const KeyEvent& key) {
  if (key.extended()) return std::string{'\0', static_cast<char>(key.code)};
  return std::string(1, static_cast<char>(key.ch));
}

}  // namespace tg
