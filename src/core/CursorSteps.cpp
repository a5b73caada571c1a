/*
 * Rows and columns count from 1, so falling to 0 or passing the last value is the wrap. A column
 * wrap also steps the row, so a step left from row 1, column 1 reaches row 24, column 80.
 */
#include "core/CursorSteps.h"

#include "core/Editor.h"

namespace tg {

void StepUp(Editor& ed) {
  if (--ed.cursorRow == 0) ed.cursorRow = Document::kRows;
}

void StepDown(Editor& ed) {
  if (++ed.cursorRow > Document::kRows) ed.cursorRow = 1;
}

void StepLeft(Editor& ed) {
  if (--ed.cursorCol == 0) {
    ed.cursorCol = Document::kCols;
    StepUp(ed);
  }
}

void StepRight(Editor& ed) {
  if (++ed.cursorCol > Document::kCols) {
    ed.cursorCol = 1;
    StepDown(ed);
  }
}

}  // namespace tg
