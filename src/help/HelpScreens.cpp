#include "help/HelpScreens.h"

namespace tg {

void MainHelp(Editor&, int) {}
void GraphicsHelp(Editor&) {}
void FileHelp(Editor&, int) {}
void LineDrawHelp(Editor&, int) {}

}  // namespace tg
