#include "help/HelpPage.h"

namespace tg {

// A two-column box, a double-framed note, a single-framed note, and three
// lines of plain text on a band of blanks that reaches column 80; below the
// window, on the cleared rows, the closing prompt in ordinary text.
// clang-format off
const HelpPage kLineDrawHelpPage{.clearFirst = true, .top = 2, .left = 4, .bottom = 20, .right = 79,
    .picture = Picture({.name = "line-draw help", .top = 1, .left = 4, .glyphs = R"(
┌─────────────────────────────────────┬────────────────────────────────────┐ 
│ F1 = This help screen.              │  All the edit keys work the same   │ 
│ F2 = Single/Double line toggle.     │  way here as they do in the main   │ 
│ F3 = Pen up/down toggle.            │  edit screen.  These include the   │ 
│ F4 = Redraw screen.                 │  auto-box, line insert & delete,   │ 
│ F5 = Intersections.                 │  blank left, right, up and down,   │ 
│ F10 = Return to main edit screen.   │  the ruler line, and intersections.│ 
└─────────────────────────────────────┴────────────────────────────────────┘ 
  ╔════════════════════════════════════════════════════════════════════╗     
  ║All toggle key labels change to indicate what pressing them WILL do,║     
  ║                    NOT their current function!                     ║     
  ╚════════════════════════════════════════════════════════════════════╝     
┌──────────────────────────────────────────────────────────────────────────┐ 
│In the line draw mode the keyboard WILL NOT accept anything but edit keys.│ 
│  There is no way to type a character (graphics OR text) into the screen. │ 
└──────────────────────────────────────────────────────────────────────────┘ 
                                                                             
   When the 'pen' is down, a line of the selected type will be drawn using   
   the cursor keys.  When the 'pen' is up, the cursor keys move the cursor   
                           without drawing a line.                           
                                                                             
                                                                             
                                                                             
                Press <SPACE> to return to TESSELLOGRAPHER                   
)", .plain = kHelpColours, .colours = R"(





















nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
)", .legend = kHelpLegend})};
// clang-format on

}  // namespace tg
