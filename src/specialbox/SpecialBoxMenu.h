#pragma once

namespace tg {

struct Editor;

// F3 in the main mode: the Special Box Selection screen. Sets SpecialBox from
// a preset or the box editor, or leaves it as it was.
void SpecialBoxMenu(Editor& ed, int = 0);

}  // namespace tg
