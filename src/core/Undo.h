#pragma once

#include "core/UndoHistory.h"
#include "screenkit/KeyEvent.h"

namespace tg {

struct Editor;

// The cursor cell of the editor now.
CursorCell CursorOf(const Editor& ed);

// Called where commands are dispatched (the main loop, the trapped keys),
// once a command has run that found the cursor at `before`: whatever it
// changed in the document becomes an undo step (see UndoHistory).
void RecordChanges(Editor& ed, CursorCell before, StepGrowth growth = StepGrowth::kNone,
                   bool goesOn = false);

// Alt+Z: takes back the last change: the document's rows and the cursor as
// they were before it. Alt+Y: makes the last change taken back again. With
// nothing to undo or redo, the bell and no change.
void UndoChange(Editor& ed, int = 0);
void RedoChange(Editor& ed, int = 0);

// Alt+Z or Alt+Y, for a mode that reads its keys itself: acts on `key` and
// returns true if it is one of them.
bool ActOnHistoryKey(Editor& ed, const KeyEvent& key);

}  // namespace tg
