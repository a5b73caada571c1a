/*
 * Builds each arrow key and each erase key from one of the four wrapping steps. Move and Erase
 * share the step and differ only in the blank that Erase writes after it, before ShowCursorCell
 * shows the new cell.
 */
#include "core/CursorKeys.h"

#include "core/CursorSteps.h"
#include "core/Editor.h"
#include "core/PutChar.h"

namespace tg {
namespace {

void Move(Editor& ed, void (*step)(Editor&)) {
  step(ed);
  ShowCursorCell(ed);
}

void Erase(Editor& ed, void (*step)(Editor&)) {
  step(ed);
  // The blank is written after the step, so it lands on the new cell.
  PutChar(ed, ' ');
  ShowCursorCell(ed);
}

}  // namespace

void MoveUp(Editor& ed, int) {
  Move(ed, StepUp);
}
void MoveDown(Editor& ed, int) {
  Move(ed, StepDown);
}
void MoveLeft(Editor& ed, int) {
  Move(ed, StepLeft);
}
void MoveRight(Editor& ed, int) {
  Move(ed, StepRight);
}

void EraseUp(Editor& ed, int) {
  Erase(ed, StepUp);
}
void EraseDown(Editor& ed, int) {
  Erase(ed, StepDown);
}
void EraseLeft(Editor& ed, int) {
  Erase(ed, StepLeft);
}
void EraseRight(Editor& ed, int) {
  Erase(ed, StepRight);
}

}  // namespace tg
