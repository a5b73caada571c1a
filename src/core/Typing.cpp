/*
 * Typing commands built on cursor steps: a character is written and then stepped past, while a new
 * line and a tab only move the cursor.
 */
#include "core/Typing.h"

#include "core/CursorSteps.h"
#include "core/Editor.h"
#include "core/PutChar.h"

namespace tg {

void TypeCharacter(Editor& ed, std::uint8_t code) {
  PutChar(ed, code);
  StepRight(ed);
}

void NewLine(Editor& ed) {
  StepDown(ed);
  ed.cursorCol = 1;
  ShowCursorCell(ed);
}

void Tab(Editor& ed) {
  for (int i = 0; i < 8; ++i) StepRight(ed);
  ShowCursorCell(ed);
}

}  // namespace tg
