#pragma once

namespace tg {

class Display;

// Draws the Special Box Selection screen on rows 1 to 21 through the text
// area: the title frame, the eight samples with their digits, and the two
// frames of choices 9 and X.
void DrawSelectionScreen(Display& display);

}  // namespace tg
