/*
 * Replays a paste's pieces through the typing operations, keeping the starting column for line
 * breaks.
 */
#include "core/PlacePaste.h"

#include "core/CursorSteps.h"
#include "core/Editor.h"
#include "core/PutChar.h"
#include "core/Typing.h"

namespace tg {

void PlacePaste(Editor& ed, const Paste& paste) {
  const int startCol = ed.cursorCol;
  for (const Paste::Piece& piece : paste.pieces) {
    switch (piece.kind) {
      case Paste::Kind::kCharacter:
        TypeCharacter(ed, piece.code);
        break;
      case Paste::Kind::kTab:
        Tab(ed);
        break;
      case Paste::Kind::kLineBreak:
        StepDown(ed);
        // The column is set after StepDown and then shown, so the display cursor follows the new
        // cell.
        ed.cursorCol = startCol;
        ShowCursorCell(ed);
        break;
    }
  }
}

}  // namespace tg
