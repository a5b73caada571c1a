/*
 * Maps each help entry point to the pages ShowHelp shows in order; only the main help has two
 * pages.
 */
#include "help/HelpScreens.h"

#include "help/HelpPage.h"

namespace tg {

void MainHelp(Editor& ed) {
  ShowHelp(ed, {&kMainHelpKeysPage, &kMainHelpMorePage});
}

void GraphicsHelp(Editor& ed) {
  ShowHelp(ed, {&kGraphicsHelpPage});
}

void FileHelp(Editor& ed) {
  ShowHelp(ed, {&kFileHelpPage});
}

void LineDrawHelp(Editor& ed) {
  ShowHelp(ed, {&kLineDrawHelpPage});
}

}  // namespace tg
