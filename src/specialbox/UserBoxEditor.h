#pragma once

namespace tg {

struct Editor;

// Choice 9 of the special box menu: the user builds the special box one
// character at a time, UL, UR, LL, LR, VS and HS, each accepted with Enter.
// Ends the menu.
void EditUserBox(Editor& ed);

}  // namespace tg
