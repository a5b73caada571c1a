#pragma once

namespace tg {

struct Editor;

// F10 in the main mode: "Have You Saved (Y/N):". Y ends the program; any
// other answer runs the save.
void ConfirmExit(Editor& ed, int = 0);

}  // namespace tg
