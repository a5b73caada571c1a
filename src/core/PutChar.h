#pragma once

namespace tg {

struct Editor;

// Writes the character in CurrentKey at the cursor, into the document and
// onto the display, and empties CurrentKey. With CurrentKey empty it only
// brings the display cursor to the cursor cell. The cursor does not move.
void PutChar(Editor& ed);

// Brings the display cursor to the cursor cell.
void ShowCursorCell(Editor& ed);

}  // namespace tg
