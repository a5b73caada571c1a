#include "specialbox/SelectionScreen.h"

#include "screenkit/Picture.h"

namespace tg {
namespace {

// The eight ready-made styles as 3 by 3 samples over their digits, the
// user-defined choice (9) and the way back (X). Each sample is drawn with the
// six characters that its digit chooses.
// clang-format off
const Picture kSelectionScreen({.name = "special box selection", .top = 2, .left = 10, .glyphs = R"(
                   ┌─────────────────────┐                   
                   │Special Box Selection│                   
                   └─────────────────────┘                   
                                                             
                                                             
                                                             
                                                             
╔║╗      ╒═╕      ╓─╖     ███     ░░░     ▓▓▓     ╬═╬     ┼─┼
═ ═      │ │      ║ ║     █ █     ░ ░     ▓ ▓     ║ ║     │ │
╚║╝      ╘═╛      ╙─╜     ███     ░░░     ▓▓▓     ╬═╬     ┼─┼
                                                             
 1        2        3       4       5       6       7       8 
                                                             
                                                             
 ╔≡≡≡≡≡≡≡≡≡≡≡≡≡≡╗                         ╔≡≡≡≡≡≡≡≡≡≡≡≡≡≡≡≡╗ 
 ║ User Defined ║                         ║ Return to Main ║ 
 ╚≡≡≡≡≡≡≡≡≡≡≡≡≡≡╝                         ╚≡≡≡≡≡≡≡≡≡≡≡≡≡≡≡≡╝ 
                                                             
         9                                         X         
)", .plain = attr::kNormal});
// clang-format on

}  // namespace

void DrawSelectionScreen(Display& display) {
  DrawPicture(display, kSelectionScreen);
}

}  // namespace tg
