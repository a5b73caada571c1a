#include "specialbox/LeaveSpecialBoxMenu.h"

#include "core/Editor.h"
#include "core/Redraw.h"

namespace tg {

void LeaveSpecialBoxMenu(Editor& ed) {
  ed.leaveMode = true;
  ed.restoreMain = true;  // the main loop brings back the text-mode labels
  Redraw(ed);
  ed.trap.EnableModeKeys();
}

}  // namespace tg
