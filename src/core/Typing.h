#pragma once

#include <cstdint>

namespace tg {

struct Editor;

// Writes `code` at the cursor, then steps right. The display cursor stays
// where writing left it (shown on column 80 after a character written there).
void TypeCharacter(Editor& ed, std::uint8_t code);

// Column 1 of the next row; nothing is written.
void NewLine(Editor& ed);

// Eight steps right in reading order; nothing is written.
void Tab(Editor& ed);

}  // namespace tg
