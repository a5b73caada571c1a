#pragma once

namespace tg {

struct Editor;

// The title page and the notice page shown once at start-up, each until a key
// is pressed.
void ShowTitlePages(Editor& ed);

}  // namespace tg
