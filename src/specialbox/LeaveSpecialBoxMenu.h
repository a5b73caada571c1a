#pragma once

namespace tg {

struct Editor;

// The common end of the special box menu and the box editor: hands control
// back to the main mode, shows the document again and enables keys 1 to 22.
void LeaveSpecialBoxMenu(Editor& ed);

}  // namespace tg
