#include "screenkit/TitlePages.h"

namespace tg {

void ShowTitlePages(Editor&) {}

}  // namespace tg
