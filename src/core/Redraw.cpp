/*
 * Repaints the text area from the document, either whole or one row at a time, and then puts the
 * display cursor back on the editor's cursor.
 */
#include "core/Redraw.h"

#include "core/Editor.h"

namespace tg {

void ClearScreen(Editor& ed) {
  ed.display.ClearTextArea();
  ed.labels.Paint(ed.display);
}

void Redraw(Editor& ed) {
  ed.display.RequestRepaint();  // the terminal may show more than the display
  ClearScreen(ed);
  ed.display.HideCursor();
  ed.display.MoveCursor(1, 1);
  // Each row is written as all 80 bytes from column 1, so every cell of an overlay is overwritten.
  for (int row = 1; row <= Document::kRows; ++row) {
    ed.display.MoveCursor(row, 1);
    ed.display.WriteText(ed.doc.Row(row));
  }
  ed.display.MoveCursor(ed.cursorRow, ed.cursorCol);
  ed.display.ShowCursor(CursorShape::kBlock);
}

void RedisplayRow(Editor& ed, int row) {
  ed.display.MoveCursor(row, 1);
  ed.display.WriteText(ed.doc.Row(row));
  ed.display.MoveCursor(ed.cursorRow, ed.cursorCol);
}

}  // namespace tg
