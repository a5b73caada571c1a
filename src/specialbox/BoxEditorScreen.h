#pragma once

namespace tg {

class Display;

// Draws the box editor's screen through the text area: the key table with
// each key's graphics character on the left, the explanation on the right,
// the six field prompts (at column 44 of rows 13 to 18) and their legend.
void DrawBoxEditorScreen(Display& display);

}  // namespace tg
