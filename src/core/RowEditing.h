#pragma once

namespace tg {

struct Editor;

// Ins: a blank at the cursor, the rest of the row one cell right (column 80 is lost).
void InsertCharacter(Editor& ed, int = 0);
// Del: the rest of the row one cell left over the cursor cell, column 80 blank.
void DeleteCharacter(Editor& ed, int = 0);
// Alt+Ins: a blank row at the cursor row, the rows below move down (row 24 is lost).
void InsertLine(Editor& ed, int = 0);
// Alt+Del: the cursor row goes, the rows below move up, row 24 becomes blank.
void DeleteLine(Editor& ed, int = 0);

}  // namespace tg
