#pragma once

namespace tg {

struct Editor;

// The four steps every cursor movement is built from. None stops at an edge:
// rows 1 and 24 wrap to each other, and a step left from column 1 or right
// from column 80 continues on the row above or below.
void StepUp(Editor& ed);
void StepDown(Editor& ed);
void StepLeft(Editor& ed);
void StepRight(Editor& ed);

}  // namespace tg
