#include "editor/ExitConfirmation.h"

#include "core/ControlFlow.h"
#include "core/Editor.h"
#include "core/Prompt.h"
#include "core/Redraw.h"
#include "files/NameBox.h"
#include "files/SaveScreen.h"

namespace tg {

void ConfirmExit(Editor& ed, int) {
  DrawNameBox(ed);
  ed.display.MoveCursor(22, 31);
  // The program keeps no record of saving: the user's answer is believed.
  if (IsYes(AskText(ed, "Have You Saved (Y/N):", CursorShape::kUnderline))) {
    ClearScreen(ed);
    throw ProgramExit{0};
  }
  SaveScreen(ed);
}

}  // namespace tg
