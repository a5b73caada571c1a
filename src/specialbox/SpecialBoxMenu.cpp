#include "specialbox/SpecialBoxMenu.h"

namespace tg {

void SpecialBoxMenu(Editor&, int) {}

}  // namespace tg
