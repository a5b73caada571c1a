#include "draw/Boxes.h"

namespace tg {

void MarkSingleCorner(Editor&, int) {}

void MarkDoubleCorner(Editor&, int) {}

void MarkSpecialCorner(Editor&, int) {}

void DrawBox(Editor&, int) {}

}  // namespace tg
