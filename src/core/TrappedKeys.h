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
// its handler runs before any later press is looked at, and (unless
// `pastUnreadKeys`) at a press that waits unread, so that a key is trapped
// or not by the key table in force once the keys before it have been acted
// on, as if the user had waited for each. Only a waiting loop that reads no
// keys looks past unread ones. An Alt+digit that the key table does not trap
// is taken as its function key (AltDigitAsFunctionKey).
void RecogniseKeys(Editor& ed, bool pastUnreadKeys = false);

// Runs the handler of the next ready trapped key, if there is one that may
// run now; returns whether one ran.
bool RunNextTrappedKey(Editor& ed, TrapOrder order);

// Runs the handlers of ready trapped keys, one at a time, nested in whatever
// is running. Nothing runs while an answer is being typed.
void HandleTrappedKeys(Editor& ed, TrapOrder order);

// A step point between two steps of a running operation.
inline void StepPoint(Editor& ed) {
  HandleTrappedKeys(ed, TrapOrder::kBeforeQueuedKeys);
}

}  // namespace tg
