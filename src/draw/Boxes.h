#pragma once

namespace tg {

struct Editor;

// Home, Ctrl+Home, Alt+Home: mark the upper-left corner of a single, double
// or special box at the cursor, with a beep.
void MarkSingleCorner(Editor& ed, int = 0);
void MarkDoubleCorner(Editor& ed, int = 0);
void MarkSpecialCorner(Editor& ed, int = 0);

// PgDn: draws the frame of the marked kind from the marked corner to the
// cursor, which must lie strictly below and right of it.
void DrawBox(Editor& ed, int = 0);

}  // namespace tg
