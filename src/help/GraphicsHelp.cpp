#include "help/HelpPage.h"

namespace tg {

// A title tab, the main box and a footer tab, all in single lines.
// clang-format off
const HelpPage kGraphicsHelpPage{.clearFirst = true, .top = 2, .left = 4, .bottom = 20, .right = 79,
    .picture = Picture({.name = "graphics help", .top = 1, .left = 4, .glyphs = R"(
               ┌────────────────────────────────────────────┐              
               │Tessellographer $VER      Graphics Mode Help│              
 ┌─────────────┴────────────────────────────────────────────┴─────────────┐
 │Please note:  The graphics mode of Tessellographer $VER has been changed│
 │              completely.  The <ESCAPE> key exits the graphics mode back│
 │              to the main Tessellographer screen.                       │
 │                                                                        │
 │ All of the Standard Tessellographer features are available from within │
 │    the graphics mode, with the exception of the special box and the    │
 │        blank left, blank right, blank up, and blank down keys.         │
 │                                                                        │
 │ The function keys produce the characters that are show on the function │
 │key labels at the bottom of the screen.   Graphics character 'sets' are │
 │  changed by pressing  <ALT>+1 thru 8.  The characters displayed on the │
 │              function key labels will change accordingly.              │
 │        All of the standard keys on the keyboard are also active.       │
 ├────────────────────────────────────────────────────────────────────────┤
 │                       Press <ENTER> to continue.                       │
 └─────────────┬────────────────────────────────────────────┬─────────────┘
               │This Screen drawn using Tessellographer $VER│              
               └────────────────────────────────────────────┘              
)", .plain = kHelpColours})};
// clang-format on

}  // namespace tg
