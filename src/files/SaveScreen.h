#pragma once

namespace tg {

struct Editor;

// F2 in the file menu, and the exit question's answer other than yes: asks
// for the file name in the name box (the current one is the default) and
// writes rows 1 to 24 as a screen file (WriteFileSafely: the first content
// this run replaces is kept as NAME~). A file that cannot be written is left
// as it was, with the reason shown in the name box. Ends by redrawing and
// handing back to the main mode.
void SaveScreen(Editor& ed, int = 0);

}  // namespace tg
