/*
 * Paints the ruler over the cursor row on the display only, then returns the display cursor.
 */
#include "core/Ruler.h"

#include "core/Editor.h"

namespace tg {

void ShowRuler(Editor& ed, int) {
  ed.display.MoveCursor(ed.cursorRow, 1);
  ed.display.WriteText(ed.ruler);
  ed.display.MoveCursor(ed.cursorRow, ed.cursorCol);
}

}  // namespace tg
