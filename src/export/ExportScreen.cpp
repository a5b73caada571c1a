#include "export/ExportScreen.h"

namespace tg {

void ExportScreen(Editor&, int) {}

}  // namespace tg
