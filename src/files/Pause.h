#pragma once

namespace tg {

struct Editor;

// The pause after a message: about three seconds on a clock that never jumps
// (so it also ends across midnight or a change of the system time). Trapped
// keys pressed meanwhile run between its steps.
void PauseAboutThreeSeconds(Editor& ed);

}  // namespace tg
