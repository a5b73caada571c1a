#pragma once

namespace tg {

struct Editor;

// F8 in text input, Esc in graphics input: switches between the two.
void ToggleEditMode(Editor& ed, int = 0);
// Installs the labels and trapped keys of graphics input for the current set:
// F1..F10 type, Alt+1..Alt+8 choose the set, the arrows move.
void InstallGraphicsKeys(Editor& ed);

}  // namespace tg
