#pragma once

namespace tg {

struct Editor;

// F6 in the main mode: line-draw mode, until F10. With the pen down the arrow
// keys draw single or double lines with corners at the turns.
void LineDrawMode(Editor& ed, int = 0);

}  // namespace tg
