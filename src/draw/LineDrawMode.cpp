#include "draw/LineDrawMode.h"

namespace tg {

void LineDrawMode(Editor&, int) {}

}  // namespace tg
