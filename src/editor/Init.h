#pragma once

namespace tg {

struct Editor;

// Returns the editor to its starting state: blank document, cursor at row 1,
// column 1, text input, set 1, no box corner pending, flags cleared, the
// screen cleared, the start-up file loaded (once per run), the main mode
// installed. The file name and the special box keep their values.
void Init(Editor& ed);

// Starts the editor and runs it until the program ends; F9 starts it afresh.
// Returns the program's exit status.
int RunEditor(Editor& ed);

}  // namespace tg
