#include "core/TrappedKeys.h"

#include <cstdint>

#include "core/AltDigitKeys.h"
#include "core/Editor.h"
#include "core/Keyboard.h"
#include "core/Undo.h"

namespace tg {
namespace {

bool CanRunTrappedKeys(const Editor& ed) {
  return ed.trappedKeysHeld == 0;
}

// Each run of a handler is one command for the undo history. An arrow key
// while the pen is down is a drawing move of line-draw mode (elsewhere the
// arrows change nothing), which goes on with the stroke unless it starts
// one; a handler that leaves a character for the main loop to type (a
// function key of graphics input) is part of a typed run.
void RunTrappedKey(Editor& ed, int key) {
  const CursorCell before = CursorOf(ed);
  const bool drawing = key >= 11 && key <= 14 && ed.lineDraw.penDown;
  const bool strokeUnderWay = ed.lineDraw.lastDirection != Direction::kNone;
  const Handler handler = ed.trap.BeginRun(key);
  if (handler.fn != nullptr) handler.fn(ed, handler.arg);
  ed.trap.EndRun(key);
  if (drawing) {
    RecordChanges(ed, before, StepGrowth::kStroke, strokeUnderWay);
  } else {
    const bool typesCharacter = ed.currentKey.size() == 1;
    RecordChanges(ed, before, typesCharacter ? StepGrowth::kTypedRun : StepGrowth::kNone,
                  typesCharacter);
  }
}

}  // namespace

void RecogniseKeys(Editor& ed, bool pastUnreadKeys) {
  while (!(CanRunTrappedKeys(ed) && ed.trap.AnyReady()) &&
         (pastUnreadKeys || ed.keyboard.empty())) {
    const auto polled = ed.console.PollKey();
    if (!polled) return;
    const KeyEvent press = AltDigitAsFunctionKey(ed.trap, *polled);
    const std::uint64_t seq = ed.nextKeySeq++;
    if (IsPaste(press)) {
      ed.keyboard.push_back({press, seq, ed.console.TakePaste()});  // never a trapped key
    } else if (const int key = ed.trap.Match(press)) {
      ed.trap.Press(key, seq);
    } else {
      ed.keyboard.push_back({press, seq, {}});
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
