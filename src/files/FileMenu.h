#pragma once

namespace tg {

struct Editor;

// F2 in the main mode: the file menu (Save, Load, Dir, Main). Returns when it
// ends, leaving RestoreMain set for the main loop.
void FileMenu(Editor& ed, int = 0);

}  // namespace tg
