/*
 * Blocks until an untrapped key comes, idling instead of polling; trapped handlers are held until
 * it returns.
 */
#include "core/WaitForAnyKey.h"

#include "core/Editor.h"
#include "core/Keyboard.h"
#include "core/TrappedKeysHeld.h"

namespace tg {

KeyEvent WaitForAnyKey(Editor& ed) {
  const TrappedKeysHeld held(ed);
  for (;;) {
    if (const auto key = ReadKeyNoWait(ed)) return *key;
    IdleUntilInput(ed);
  }
}

}  // namespace tg
