#include "core/TrappedKeys.h"

#include <cstdint>

#include "core/Editor.h"

namespace tg {
namespace {

bool CanRunTrappedKeys(const Editor& ed) {
  return ed.answerDepth == 0;
}

void RunTrappedKey(Editor& ed, int key) {
  const Handler handler = ed.trap.BeginRun(key);
  if (handler.fn != nullptr) handler.fn(ed, handler.arg);
  ed.trap.EndRun(key);
}

}  // namespace

void RecogniseKeys(Editor& ed) {
  while (!(CanRunTrappedKeys(ed) && ed.trap.AnyReady())) {
    const auto press = ed.console.PollKey();
    if (!press) return;
    const std::uint64_t seq = ed.nextKeySeq++;
    if (const int key = ed.trap.Match(*press)) {
      ed.trap.Press(key, seq);
    } else {
      ed.keyboard.push_back({*press, seq});
    }
  }
}

void HandleTrappedKeys(Editor& ed, TrapOrder order, bool stopOnKey) {
  for (;;) {
    RecogniseKeys(ed);
    if (!CanRunTrappedKeys(ed)) return;
    std::uint64_t before = UINT64_MAX;
    if (order == TrapOrder::kBeforeQueuedKeys && !ed.keyboard.empty()) {
      before = ed.keyboard.front().seq;
    }
    const int key = ed.trap.NextReady(before);
    if (key == 0) return;
    RunTrappedKey(ed, key);
    if (stopOnKey && !ed.currentKey.empty()) return;
  }
}

}  // namespace tg
