/*
 * Shows help pages one at a time, each in a plain help-coloured window with its picture drawn over
 * it, waiting for a key between pages, then redraws the document and label line.
 */
#include "help/HelpPage.h"

#include "core/Editor.h"
#include "core/Redraw.h"
#include "core/WaitForAnyKey.h"
#include "screenkit/ExplodingWindow.h"

namespace tg {
namespace {

// A plain panel of the help colours, without frame lines or shadow.
void OpenWindow(Editor& ed, const HelpPage& page) {
  WindowRequest window{.top = page.top,
                       .left = page.left,
                       .bottom = page.bottom,
                       .right = page.right,
                       .style = 0,
                       .foreground = kHelpForeground,
                       .background = kHelpBackground,
                       .explode = -1};
  ExplodingWindow(ed.display, ed.console, window);
}

}  // namespace

void ShowHelp(Editor& ed, std::initializer_list<const HelpPage*> pages) {
  for (const HelpPage* page : pages) {
    if (page->clearFirst) ClearScreen(ed);
    // Mode keys are turned off for every page, and nothing here turns them on again; the mode that
    // opened the help does that.
    ed.trap.DisableModeKeys();
    ed.display.HideCursor();
    ed.display.MoveCursor(1, 1);
    OpenWindow(ed, *page);
    DrawPicture(ed.display, page->picture);
    WaitForAnyKey(ed);
  }
  Redraw(ed);
  ed.labels.Show(ed.display);
}

}  // namespace tg
