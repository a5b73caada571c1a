#include "specialbox/BoxEditorScreen.h"

#include "screenkit/Picture.h"

namespace tg {
namespace {

// On the left the key table: each key beside the character it gives here,
// its code plus 128. On the right the explanation, the request to draw, the
// six fields' prompts (each field is read at the blank after its prompt) and
// their legend.
// clang-format off
const Picture kBoxEditorScreen({.name = "box editor", .top = 1, .left = 1, .glyphs = R"(
│ A┴ │ M═ │ Y┘ │ kδ │ w≈ │ 8╕ │ -¡ │ :║ │                                    
│    │    │    │    │    │    │    │    │╔══════════════════════════════════╗
│ B┬ │ N╬ │ Z┌ │ l∞ │ x° │ 9╣ │ _▀ │ ;╗ │║ DIRECT KEYBOARD ENTRY GRAPHICS   ║
│    │    │    │    │    │    │    │    │╠══════════════════════════════════╣
│ C├ │ O╧ │ aß │ mφ │ y∙ │ !í │ +½ │    │║This shows the graphics characters║
│    │    │    │    │    │    │    │    │║available from the keyboard when  ║
│ D─ │ P╨ │ bΓ │ nε │ z· │ @└ │ =╜ │ 'º │║you are in graphics mode.         ║
│    │    │    │    │    │    │    │    │╚══════════════════════════════════╝
│ E┼ │ Q╤ │ cπ │ o∩ │ 0░ │ #ú │ ~■ │ <╝ │                                    
│    │    │    │    │    │    │    │    │ Draw Your Box Here. Press <ENTER>  
│ F╞ │ R╥ │ dΣ │ p≡ │ 1▒ │ $ñ │ `α │ ,¼ │ When Done with EACH Choice.        
│    │    │    │    │    │    │    │    │                                    
│ G╟ │ S╙ │ eσ │ q± │ 2▓ │ %Ñ │ {√ │ >╛ │  UL:                               
│    │    │    │    │    │    │    │    │  UR:                               
│ H╚ │ T╘ │ fµ │ r≥ │ 3│ │ ^▐ │ [█ │ .« │  LL:                               
│    │    │    │    │    │    │    │    │  LR:                               
│ I╔ │ U╒ │ gτ │ s≤ │ 4┤ │ &ª │ }² │ ?┐ │  VS:                               
│    │    │    │    │    │    │    │    │  HS:                               
│ J╩ │ V╓ │ hΦ │ t⌠ │ 5╡ │ *¬ │ ]▌ │ /» │                                    
│    │    │    │    │    │    │    │    │  UL,UR = Upper Corners             
│ K╦ │ W╫ │ iΘ │ u⌡ │ 6╢ │ (¿ │ |ⁿ │    │  LL,LR = Lower Corners             
│    │    │    │    │    │    │    │    │  VS = Vertical Side                
│ L╠ │ X╪ │ jΩ │ v÷ │ 7╖ │ )⌐ │ \▄ │    │  HS = Horizontal Side              
)", .plain = attr::kNormal});
// clang-format on

}  // namespace

void DrawBoxEditorScreen(Display& display) {
  DrawPicture(display, kBoxEditorScreen);
}

}  // namespace tg
