#pragma once

namespace tg {

struct Editor;

// F1..F10 in graphics input: leaves character `k` of the current set in
// CurrentKey for the main loop to type.
void TypeSetChar(Editor& ed, int k);
// Alt+1..Alt+8 in graphics input: chooses set `n` and relabels the keys.
void SelectCharSet(Editor& ed, int n);
// Puts the characters of the current set on the label line.
void LabelCharSet(Editor& ed);

}  // namespace tg
