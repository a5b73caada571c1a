#include "files/LoadScreen.h"

namespace tg {

void LoadScreen(Editor&, const std::string&) {}

}  // namespace tg
