#pragma once

#include <cstdint>

namespace tg {

struct Editor;

// Writes `code` at the cursor, into the document and onto the display. The
// cursor does not move; the display cursor is left after the written cell.
void PutChar(Editor& ed, std::uint8_t code);

// Brings the display cursor to the cursor cell.
void ShowCursorCell(Editor& ed);

}  // namespace tg
