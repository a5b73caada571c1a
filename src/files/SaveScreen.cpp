/*
 * Asks in the name box until a name no longer than kMaxFileName is set, or none is given with no
 * current name, then writes the formatted screen and hands back to the main mode.
 */
#include "files/SaveScreen.h"

#include "core/Editor.h"
#include "core/Redraw.h"
#include "files/NameBox.h"
#include "files/ScreenFile.h"
#include "files/WriteUnderFileName.h"

namespace tg {

void SaveScreen(Editor& ed, int) {
  for (;;) {
    DrawNameBox(ed);
    const std::string answer = AskFileName(ed, ed.fileName);
    if (answer.empty() && ed.fileName.empty()) break;  // nothing to save under
    if (!answer.empty()) ed.fileName = answer;
    // The long name is already stored, so the next question offers it as the default.
    if (ed.fileName.size() > kMaxFileName) continue;
    WriteUnderFileName(ed, FormatScreenFile(ed.doc), Writing::kScreen);
    break;
  }
  Redraw(ed);
  ed.leaveMode = true;
  ed.restoreMain = true;
}

}  // namespace tg
