#pragma once

namespace tg {

struct Editor;

enum class TrapOrder {
  kAll,               // run every ready key (a mode that reads no keys)
  kBeforeQueuedKeys,  // only keys pressed before the oldest unread key
};

// Takes key presses from the console in the order they were made. A press of
// a trapped key is remembered for its handler; any other press goes to the
// keyboard queue. Taking stops at a trapped press that can run now, so that
// its handler runs before any later press is looked at, as if the user had
// waited for it.
void RecogniseKeys(Editor& ed);

// Runs the handlers of ready trapped keys, one at a time, nested in whatever
// is running. Nothing runs while an answer is being typed. With `stopOnKey`,
// stops as soon as a handler has left a character in CurrentKey.
void HandleTrappedKeys(Editor& ed, TrapOrder order, bool stopOnKey = false);

// A step point between two steps of a running operation.
inline void StepPoint(Editor& ed) {
  HandleTrappedKeys(ed, TrapOrder::kBeforeQueuedKeys);
}

}  // namespace tg
