#pragma once

#include "screenkit/Paste.h"

namespace tg {

struct Editor;

// Places pasted text at the cursor as typing would, but as text only: each
// character is written and the cursor steps right (the double quote too,
// which typing never writes), a tab moves as Tab does, and a line break goes
// to the next row at the column where the paste began, so that a pasted
// block keeps its shape.
void PlacePaste(Editor& ed, const Paste& paste);

}  // namespace tg
