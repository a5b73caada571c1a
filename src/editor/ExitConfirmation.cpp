#include "editor/ExitConfirmation.h"

#include "core/ControlFlow.h"
#include "core/Editor.h"
#include "core/Prompt.h"
#include "core/Redraw.h"
#include "files/NameBox.h"
#include "files/SaveScreen.h"

namespace tg {

void ConfirmExit(Editor& ed, int) {
  for (;;) {
    DrawNameBox(ed);
    ed.display.MoveCursor(22, 31);
    const std::uint64_t runsBefore = ed.trap.runs();
    const std::string answer = AskText(ed, "Have You Saved (Y/N):", CursorShape::kUnderline);
    // The user's answer is believed, unless trapped keys pressed while it was
    // typed have run since (after Enter): what they did (a load, typing) was
    // not what the yes was given for, so the question is asked again.
    if (IsYes(answer) && ed.trap.runs() != runsBefore) continue;
    if (IsYes(answer)) {
      ClearScreen(ed);
      throw ProgramExit{0};
    }
    SaveScreen(ed);
    return;
  }
}

}  // namespace tg
