/*
 * Writes one character at the editor's cursor to both display and document.
 */
#include "core/PutChar.h"

#include <string_view>

#include "core/Editor.h"

namespace tg {

void PutChar(Editor& ed, std::uint8_t code) {
  ed.display.MoveCursor(ed.cursorRow, ed.cursorCol);
  const char ch = static_cast<char>(code);
  ed.display.WriteText(std::string_view(&ch, 1));
  // Document::Put also marks the row as written for the undo history.
  ed.doc.Put(ed.cursorRow, ed.cursorCol, code);
}

void ShowCursorCell(Editor& ed) {
  ed.display.MoveCursor(ed.cursorRow, ed.cursorCol);
}

}  // namespace tg
