#pragma once

namespace tg {

struct Editor;

// One pass of the main loop: trapped keys, one key read and acted on, or the
// main mode installed again when a mode has asked for it.
void MainLoopPass(Editor& ed);

// The main loop; it never returns (F9 and F10 leave it by exceptions).
[[noreturn]] void MainLoop(Editor& ed);

}  // namespace tg
