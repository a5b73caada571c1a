#pragma once

namespace tg {

struct Editor;

// The help screens. Each covers the display until a key is pressed (two for
// the main help), then shows the document again and returns to the mode that
// opened it with its labels and keys as they were.
void MainHelp(Editor& ed, int = 0);      // F1 in the main mode
void GraphicsHelp(Editor& ed);           // Alt+H in graphics input
void FileHelp(Editor& ed, int = 0);      // F1 in the file menu
void LineDrawHelp(Editor& ed, int = 0);  // F1 in line-draw mode

}  // namespace tg
