#include "core/Ruler.h"

namespace tg {

void ShowRuler(Editor&, int) {}

}  // namespace tg
