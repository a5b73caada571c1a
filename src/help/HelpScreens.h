#pragma once

namespace tg {

struct Editor;

// The help screens. Each turns trapped keys 1 to 22 off and covers the display
// until a key is pressed (two for the main help), then shows the document and
// the label line again. The mode that opened it turns its own keys on again,
// from the same table it installed them from: a help page knows no mode's keys.
void MainHelp(Editor& ed);      // F1 in the main mode
void GraphicsHelp(Editor& ed);  // Alt+H in graphics input
void FileHelp(Editor& ed);      // F1 in the file menu
void LineDrawHelp(Editor& ed);  // F1 in line-draw mode

}  // namespace tg
