#include "core/TrappedKeys.h"

#include <cstdint>

#include "core/AltDigitKeys.h"
#include "core/Editor.h"

namespace tg {
namespace {

bool CanRunTrappedKeys(const Editor& ed) {
  return ed.trappedKeysHeld == 0;
}

void RunTrappedKey(Editor& ed, int key) {
  const Handler handler = ed.trap.BeginRun(key);
  if (handler.fn != nullptr) handler.fn(ed, handler.arg);
  ed.trap.EndRun(key);
}

}  // namespace

void RecogniseKeys(Editor& ed, bool pastUnreadKeys) {
  while (!(CanRunTrappedKeys(ed) && ed.trap.AnyReady()) &&
         (pastUnreadKeys || ed.keyboard.empty())) {
    const auto polled = ed.console.PollKey();
    if (!polled) return;
    const KeyEvent press = AltDigitAsFunctionKey(ed.trap, *polled);
    const std::uint64_t seq = ed.nextKeySeq++;
    if (const int key = ed.trap.Match(press)) {
      ed.trap.Press(key, seq);
    } else {
      ed.keyboard.push_back({press, seq});
    }
  }
}

bool RunNextTrappedKey(Editor& ed, TrapOrder order) {
  RecogniseKeys(ed, order == TrapOrder::kAll);
  if (!CanRunTrappedKeys(ed)) return false;
  std::uint64_t before = UINT64_MAX;
  if (order == TrapOrder::kBeforeQueuedKeys && !ed.keyboard.empty()) {
    before = ed.keyboard.front().seq;
  }
  const int key = ed.trap.NextReady(before);
  if (key == 0) return false;
  RunTrappedKey(ed, key);
  return true;
}

void HandleTrappedKeys(Editor& ed, TrapOrder order) {
  while (RunNextTrappedKey(ed, order)) {
  }
}

}  // namespace tg
