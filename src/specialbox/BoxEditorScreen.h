#pragma once

namespace tg {

class Display;

// Draws the box editor's screen on rows 1 to 23 in the normal attribute,
// over a cleared display: the key table with each key's graphics character on
// the left, the explanation on the right, the six field prompts (at column 44
// of rows 13 to 18) and their legend. The display cursor stays where it is.
void DrawBoxEditorScreen(Display& display);

}  // namespace tg
