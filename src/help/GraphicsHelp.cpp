#include <array>

#include "help/HelpPage.h"
#include "help/HelpScreens.h"

namespace tg {
namespace {

// A title tab, the main box and a footer tab, all in single lines.
const ScreenLines kGraphicsPage = {
    {1, 4, 64, {CharAt(218, 19), CharRun(196, 20, 63), CharAt(191, 64)}},
    {2,
     4,
     64,
     {CharAt(179, 19), TextAt(20, "Tessellographer 2.77      Graphics Mode Help"),
      CharAt(179, 64)}},
    {3,
     4,
     78,
     {CharAt(218, 5), CharRun(196, 6, 18), CharAt(193, 19), CharRun(196, 20, 63), CharAt(193, 64),
      CharRun(196, 65, 77), CharAt(191, 78)}},
    {4,
     4,
     78,
     {CharAt(179, 5),
      TextAt(6, "Please note:  The graphics mode of Tessellographer 2.77 has been changed"),
      CharAt(179, 78)}},
    {5,
     4,
     78,
     {CharAt(179, 5), TextAt(20, "completely.  The <ESCAPE> key exits the graphics mode back"),
      CharAt(179, 78)}},
    {6,
     4,
     78,
     {CharAt(179, 5), TextAt(20, "to the main Tessellographer screen."), CharAt(179, 78)}},
    {7, 4, 78, {CharAt(179, 5), CharAt(179, 78)}},
    {8,
     4,
     78,
     {CharAt(179, 5),
      TextAt(7, "All of the Standard Tessellographer features are available from within"),
      CharAt(179, 78)}},
    {9,
     4,
     78,
     {CharAt(179, 5),
      TextAt(10, "the graphics mode, with the exception of the special box and the"),
      CharAt(179, 78)}},
    {10,
     4,
     78,
     {CharAt(179, 5), TextAt(14, "blank left, blank right, blank up, and blank down keys."),
      CharAt(179, 78)}},
    {11, 4, 78, {CharAt(179, 5), CharAt(179, 78)}},
    {12,
     4,
     78,
     {CharAt(179, 5),
      TextAt(7, "The function keys produce the characters that are show on the function"),
      CharAt(179, 78)}},
    {13,
     4,
     78,
     {CharAt(179, 5),
      TextAt(6, "key labels at the bottom of the screen.   Graphics character 'sets' are"),
      CharAt(179, 78)}},
    {14,
     4,
     78,
     {CharAt(179, 5),
      TextAt(8, "changed by pressing  <ALT>+1 thru 8.  The characters displayed on the"),
      CharAt(179, 78)}},
    {15,
     4,
     78,
     {CharAt(179, 5), TextAt(20, "function key labels will change accordingly."), CharAt(179, 78)}},
    {16,
     4,
     78,
     {CharAt(179, 5), TextAt(14, "All of the standard keys on the keyboard are also active."),
      CharAt(179, 78)}},
    {17, 4, 78, {CharAt(195, 5), CharRun(196, 6, 77), CharAt(180, 78)}},
    {18, 4, 78, {CharAt(179, 5), TextAt(29, "Press <ENTER> to continue."), CharAt(179, 78)}},
    {19,
     4,
     78,
     {CharAt(192, 5), CharRun(196, 6, 18), CharAt(194, 19), CharRun(196, 20, 63), CharAt(194, 64),
      CharRun(196, 65, 77), CharAt(217, 78)}},
    {20,
     4,
     64,
     {CharAt(179, 19), TextAt(20, "This Screen drawn using Tessellographer 2.77"),
      CharAt(179, 64)}},
    {21, 4, 64, {CharAt(192, 19), CharRun(196, 20, 63), CharAt(217, 64)}},
};

const HelpPage kPage{.clearFirst = true,
                     .top = 2,
                     .left = 4,
                     .bottom = 20,
                     .right = 79,
                     .lines = &kGraphicsPage,
                     .prompt = kNoPrompt};

}  // namespace

void GraphicsHelp(Editor& ed) {
  ShowHelpPage(ed, kPage);
  CloseHelp(ed, kKeysOneTo22);
}

}  // namespace tg
