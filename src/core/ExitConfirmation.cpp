#include "core/ExitConfirmation.h"

namespace tg {

void ConfirmExit(Editor&, int) {}

}  // namespace tg
