#pragma once

namespace tg {

struct Editor;

// F4 in the main mode: asks the export questions and writes the document as
// program source lines or as a bulletin-board screen.
void ExportScreen(Editor& ed, int = 0);

}  // namespace tg
