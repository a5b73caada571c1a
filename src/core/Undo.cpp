/*
 * Joins the editor to its undo history: changes are recorded against the cursor the command found,
 * and Alt+Z and Alt+Y replay a step, then move the cursor and redraw.
 */
#include "core/Undo.h"

#include "core/Editor.h"
#include "core/Redraw.h"

namespace tg {
namespace {

using Step = bool (UndoHistory::*)(Document&, CursorCell&);

void TakeStep(Editor& ed, Step step) {
  RecordChanges(ed, CursorOf(ed));  // a change made outside any command is a step of its own
  CursorCell cursor;
  // The history fills in `cursor` only when there is a step to replay; with none, the bell sounds
  // and the cursor and screen stay as they were.
  if (!(ed.undo.*step)(ed.doc, cursor)) {
    ed.display.Bell();
    return;
  }
  ed.cursorRow = cursor.row;
  ed.cursorCol = cursor.col;
  Redraw(ed);
}

}  // namespace

CursorCell CursorOf(const Editor& ed) {
  return {ed.cursorRow, ed.cursorCol};
}

void RecordChanges(Editor& ed, CursorCell before, StepGrowth growth, bool goesOn) {
  ed.undo.Record(ed.doc, before, CursorOf(ed), growth, goesOn);
}

void UndoChange(Editor& ed, int) {
  TakeStep(ed, &UndoHistory::Undo);
}

void RedoChange(Editor& ed, int) {
  TakeStep(ed, &UndoHistory::Redo);
}

bool ActOnHistoryKey(Editor& ed, const KeyEvent& key) {
  if (!key.extended()) return false;
  if (key.code == extended::kAltZ) {
    UndoChange(ed);
  } else if (key.code == extended::kAltY) {
    RedoChange(ed);
  } else {
    return false;
  }
  return true;
}

}  // namespace tg
