#pragma once

namespace tg {

struct Editor;

// F8 in text input, Esc in graphics input: switches between the two.
void ToggleEditMode(Editor& ed, int = 0);
// F1..F10 in graphics input: leaves character `k` of the current set in
// CurrentKey for the main loop to type.
void TypeSetChar(Editor& ed, int k);
// Alt+1..Alt+8 in graphics input: chooses set `n` and relabels the keys.
void SelectCharSet(Editor& ed, int n);
// Installs the labels and trapped keys of graphics input for the current set:
// F1..F10 type, Alt+1..Alt+8 choose the set, the arrows move.
void InstallGraphicsKeys(Editor& ed);
// Puts the characters of the current set on the label line.
void LabelCharSet(Editor& ed);

}  // namespace tg
