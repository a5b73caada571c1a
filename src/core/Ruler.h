#pragma once

namespace tg {

struct Editor;

// Alt+R: shows the ruler over the cursor row on the display only; the
// document keeps its characters.
void ShowRuler(Editor& ed, int = 0);

}  // namespace tg
