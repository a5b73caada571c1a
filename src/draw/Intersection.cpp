#include "draw/Intersection.h"

namespace tg {

void IntersectionCommand(Editor&, int) {}

}  // namespace tg
