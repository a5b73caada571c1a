#include "core/PutChar.h"

#include "core/Editor.h"

namespace tg {

void PutChar(Editor& ed) {
  ed.display.MoveCursor(ed.cursorRow, ed.cursorCol);
  if (!ed.currentKey.empty()) {
    ed.display.WriteText(ed.currentKey.substr(0, 1));
    ed.doc.Put(ed.cursorRow, ed.cursorCol, static_cast<std::uint8_t>(ed.currentKey[0]));
  }
  ed.currentKey.clear();
}

void ShowCursorCell(Editor& ed) {
  ed.display.MoveCursor(ed.cursorRow, ed.cursorCol);
}

}  // namespace tg
