#pragma once

namespace tg {

struct Editor;

// Blanks rows 1 to 24 and homes the display cursor; row 25 shows the label
// line as its state requires.
void ClearScreen(Editor& ed);

// Repaints rows 1 to 24 from the document and shows the block cursor at the
// cursor cell. Removes any overlay: ruler, prompt box, menu, help. The
// terminal then shows every cell afresh, mending what other programs wrote
// over it.
void Redraw(Editor& ed);

// Writes document row `row` onto its display row again, leaving the others.
void RedisplayRow(Editor& ed, int row);

}  // namespace tg
