#pragma once

namespace tg {

struct Editor;

// F5: waits for the next ordinary key and writes the junction it names
// (w a s z x, lower case single lines, upper case double) at the cursor.
void IntersectionCommand(Editor& ed, int = 0);

}  // namespace tg
