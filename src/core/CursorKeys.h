#pragma once

namespace tg {

struct Editor;

// The arrow keys: one step, then the display cursor follows. Trapped-key
// handlers, so they take the key's number, which they do not use.
void MoveUp(Editor& ed, int = 0);
void MoveDown(Editor& ed, int = 0);
void MoveLeft(Editor& ed, int = 0);
void MoveRight(Editor& ed, int = 0);

// The erase moves (Ctrl+W, Ctrl+Z, Ctrl+A or Backspace, Ctrl+S): one step,
// then the cell stepped onto is blanked. The cell left is never changed.
void EraseUp(Editor& ed, int = 0);
void EraseDown(Editor& ed, int = 0);
void EraseLeft(Editor& ed, int = 0);
void EraseRight(Editor& ed, int = 0);

}  // namespace tg
