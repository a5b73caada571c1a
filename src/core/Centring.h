#pragma once

namespace tg {

struct Editor;

// Ctrl+C: centres the text of the cursor row.
void CentreLine(Editor& ed, int = 0);
// Alt+C: centres every row on its own.
void CentreScreenHorizontally(Editor& ed, int = 0);
// Alt+V: moves the block of rows from the first to the last non-blank one to
// the middle of the screen.
void CentreScreenVertically(Editor& ed, int = 0);

}  // namespace tg
