/*
 * Graphics input: a function key hands the main loop a character of the current set, and choosing
 * a set relabels F1..F10 with its characters.
 */
#include "draw/GraphicsMode.h"

#include <string>

#include "core/Editor.h"

namespace tg {

void TypeSetChar(Editor& ed, int k) {
  ed.currentKey = std::string(1, static_cast<char>(ed.charSets[ed.currentSet][k]));
}

void SelectCharSet(Editor& ed, int n) {
  ed.currentSet = n;
  LabelCharSet(ed);
}

void LabelCharSet(Editor& ed) {
  ed.labels.Hide(ed.display);
  ed.labels.ClearLabels(ed.display);
  for (int k = 1; k <= 10; ++k) {
    const char glyph = static_cast<char>(ed.charSets[ed.currentSet][k]);
    // Each label is the glyph with two blanks on each side.
    ed.labels.SetLabel(ed.display, k, std::string("  ") + glyph + "  ");
  }
  ed.labels.Show(ed.display);
}

}  // namespace tg
