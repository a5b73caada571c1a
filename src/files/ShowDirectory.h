#pragma once

namespace tg {

struct Editor;

// F4 in the file menu: lists the current directory on the cleared screen, a
// screen at a time with a key between screens, then waits for a key after
// "Strike a key when ready....", redraws, and has the file menu install
// itself again. Esc, Ctrl+C and F10 end the listing at once, back to the file
// menu; any other key turns the page. No command interpreter is started.
void ShowDirectory(Editor& ed, int = 0);

}  // namespace tg
