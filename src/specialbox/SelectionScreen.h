#pragma once

namespace tg {

class Display;

// Draws the Special Box Selection screen on rows 2 to 20 in the normal
// attribute, over a cleared display: the title frame, the eight samples with
// their digits, and the two frames of choices 9 and X. The display cursor
// stays where it is.
void DrawSelectionScreen(Display& display);

}  // namespace tg
