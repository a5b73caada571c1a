#include "help/HelpPage.h"

namespace tg {

// Page 1: the main mode's keys in three columns, and a caption box below.
// clang-format off
const HelpPage kMainHelpKeysPage{.clearFirst = false, .top = 2, .left = 5, .bottom = 21, .right = 77,
    .picture = Picture({.name = "main help, keys", .top = 1, .left = 4, .glyphs = R"(
╔═════════════════════╤══════════════════════════╤════════════════════════╗
║<< Function Keys >>  │   << Cursor Movement >>  │  << Intersections >>   ║
╟─────────────────────┼──────────────────────────┼────────────────────────╢
║F1 = Help            │  Arrows, Insert, Delete  │  F5 Starts the         ║
║F2 = File Menu       │  Tab and Backspace all   │  Intersection Mode.    ║
║F3 = Alternate Box   │  work as marked.         │  The next character    ║
║F4 = Programmer Menu │                          │  you type is assumed   ║
║F5 = Intersections   │   CTRL+A Erases left     │  to be the type of     ║
║F6 = Line Draw       │   CTRL+S Erases right    │  intersection you      ║
║F7 = Redraw Screen   │   CTRL+W Erases up       │  desire.               ║
║F8 = Graphics/Text   │   CTRL+Z Erases down     │  The valid keys are    ║
║F9 = Clear Screen    │                          │  a,A,s,S,w,W,z,Z,x,X   ║
║F10 = Exit Program   │                          │  Lower case is a single║
╟─────────────────────┴──────────────────────────┤  line, and upper is a  ║
║The ruler line (ALT+R) is non-destructive,      │  double line. The X is ║
║and goes away on a screen re-draw, or a         │  a four way. The ASWZ  ║
║line insert or delete.  It will NOT save        │  diamond is obvious.   ║
║to a file in either mode.  You will get         │                        ║
║whatever characters are 'under' it.             │                        ║
╚═══════════════════╦════════════════════════════╧════╦═══════════════════╝
     Drawn using    ║ <SPACE> for the next help page. ║  Tessellographer   
                    ╚═════════════════════════════════╝                    
)", .plain = kHelpColours})};
// clang-format on

// Page 2: boxes, the other keys, and a word on the labels.
// clang-format off
const HelpPage kMainHelpMorePage{.clearFirst = true, .top = 1, .left = 12, .bottom = 21, .right = 72,
    .picture = Picture({.name = "main help, more", .top = 1, .left = 11, .glyphs = R"(
╔═════════════════════════════════════════════════════════════╗
║                         << Boxes >>                         ║
╟─────────────────────────────────────────────────────────────╢
║     <HOME> marks the upper left corner of a single box.     ║
║  <CTRL>+<HOME> marks the upper left corner of a double box. ║
║  <ALT>+<HOME> marks the upper left corner of a special box. ║
║   <PAGE DOWN> marks the lower left corner of ALL box types. ║
║ The special box is set up in the character & box menu (F3). ║
╟─────────────────────────────────────────────────────────────╢
║                       << Other Keys >>                      ║
║       <ALT>+C Centers the screen contents horizontally.     ║
║       <CTRL>+C Centers the current line horizontally.       ║
║       <ALT>+V Centers the screen contents vertically.       ║
║       <ALT>+<INS> Inserts a line at the current line.       ║
║             <ALT>+<DEL> Deletes the current line.           ║
║         <ALT>+R pops up a ruler on the current line.        ║
╟─────────────────────────────────────────────────────────────╢
║                         << Misc. >>                         ║
║     ALL toggle keys change their labels to indicate what    ║
║      pressing them WILL do, NOT their current function.     ║
╚═════════════════════════════════════════════════════════════╝
             <SPACE> to return to TESSELLOGRAPHER              
)", .plain = kHelpColours})};
// clang-format on

}  // namespace tg
