#pragma once

namespace tg {

struct Editor;

// F10 in the main mode: "Have You Saved (Y/N):". Y ends the program; any
// other answer runs the save. A yes after which trapped keys pressed while it
// was typed have run (after Enter) asks the question again instead.
void ConfirmExit(Editor& ed, int = 0);

}  // namespace tg
