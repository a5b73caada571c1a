#include "help/HelpPage.h"

namespace tg {

// One double-framed box of four sections, and below it, on the window's
// lower edge, the closing prompt in ordinary text.
// clang-format off
const HelpPage kFileHelpPage{.clearFirst = false, .top = 2, .left = 4, .bottom = 19, .right = 60,
    .picture = Picture({.name = "file help", .top = 1, .left = 4, .glyphs = R"(
╔═══════════════════════════════════════════════════════╗
║  F1 = This help Screen (File)                         ║
║  F2 = Save the screen contents to a file.             ║
║  F3 = Load a saved screen file into TESSELLOGRAPHER.  ║
║  F4 = List the contents of the current directory.     ║
║  F10 = Return to the main edit screen.                ║
╟───────────────────────────────────────────────────────╢
║  When asked to enter a filename, if you press <ENTER> ║
║   without entering anything, you will be returned to  ║
║the main edit screen.  Entering more than 12 characters║
║            will result in being asked again.          ║
╟───────────────────────────────────────────────────────╢
║  TESSELLOGRAPHER files are saved as plain ascii, with ║
║     no tokenization or compression.  Saving a file    ║
║    creates a file with 25 records, each containing 1  ║
║          80 column (actually 79) screen line.         ║
╠═══════════════════════════════════════════════════════╣
║        This screen drawn using TESSELLOGRAPHER        ║
╚═══════════════════════════════════════════════════════╝
           <SPACE> to return to TESSELLOGRAPHER          
)", .plain = kHelpColours, .colours = R"(



















           nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
)", .legend = kHelpLegend})};
// clang-format on

}  // namespace tg
