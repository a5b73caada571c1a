#include "editor/TitlePages.h"

#include <cstdint>

#include "core/Editor.h"
#include "core/Redraw.h"
#include "core/WaitForAnyKey.h"
#include "screenkit/ExplodingWindow.h"
#include "screenkit/Picture.h"
#include "screenkit/VideoPrint.h"

namespace tg {
namespace {

// The colours of both pages and of their window: yellow on blue.
constexpr int kPageForeground = 14;
constexpr int kPageBackground = 1;
constexpr std::uint8_t kPageColours = ColorAttr(kPageForeground, kPageBackground);

// Both pages fill the inside of the window, so that their blanks repaint it.
//
// The title page: the banner, the motto and the credit box, with our own
// notice and name in the places the box keeps for them.
// clang-format off
const Picture kTitlePage({.name = "title page", .top = 2, .left = 4, .glyphs = R"(
                                                                            
                       ╔══════════════════════════════╗                     
                       ║Tessellographer - Version $VER║                     
                       ╚══════════════════════════════╝                     
                                                                            
                                                                            
                                                                            
                                                                            
         `The Quality of a Program is Judged by its Opening Screen'         
                                                                            
                                                   Anonymous                
                                                                            
                                                                            
                                                                            
                          ╒════════════════════════╕                        
                          │An 80 by 24 text painter│                        
                          │                        │                        
                          │Tessellographer Workshop│                        
                          ╘════════════════════════╛                        
)", .plain = kPageColours});
// clang-format on

// The notice page: a word from the maker, with the maker's name and address.
// clang-format off
const Picture kNoticePage({.name = "notice page", .top = 2, .left = 4, .glyphs = R"(
                                                                            
                       A few words about this program                       
                                                                            
  Tessellographer paints one text screen of 80 columns by 24 rows with      
  every character of code page 437: letters, box lines, blocks, shades      
  and symbols. Boxes, lines and junctions are drawn from the keyboard.      
  Each mode shows its keys on the bottom line, and each has a help page.    
  Screens are kept as plain text files of 24 lines and can be turned        
  into program lines or a bulletin-board page that prints them again.       
  Press any key to begin painting; F10, or Esc then 0, ends the work.       
                                                                            
                          ┌──────────────────────┐                          
                          │ Tessellographer Works│                          
                          │   1 Box Corner Lane  │                          
                          │  Code Page City, 437 │                          
                          └──────────────────────┘                          
                                                                            
                                 Happy art!                                 
                                                T.G.                        
)", .plain = kPageColours});
// clang-format on

// The window both pages stand in: a double frame on rows 1 and 21 and
// columns 3 and 80, yellow on blue.
WindowRequest PageWindow(int noWait) {
  return {.top = 2,
          .left = 4,
          .bottom = 20,
          .right = 79,
          .style = 2,
          .foreground = kPageForeground,
          .background = kPageBackground,
          .explode = -1,
          .titleColour = 0,
          .noWait = noWait};
}

void ShowPage(Editor& ed, const Picture& page, int noWait) {
  ClearScreen(ed);
  WindowRequest window = PageWindow(noWait);
  ExplodingWindow(ed.display, ed.console, window);
  DrawPicture(ed.display, page);
  WaitForAnyKey(ed);
}

}  // namespace

void ShowTitlePages(Editor& ed) {
  ShowPage(ed, kTitlePage, /*noWait=*/0);  // the first window grows visibly
  ShowPage(ed, kNoticePage, /*noWait=*/1);
}

}  // namespace tg
