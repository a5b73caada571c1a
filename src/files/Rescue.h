#pragma once

#include <string>
#include <string_view>

namespace tg {

struct Editor;

// Where a rescue file went: its path, or why none could be written.
struct RescueResult {
  std::string path;
  std::string error;
};

// Writes `bytes` as a new screen file named RESCUE.SCR, or RESCUE1.SCR to
// RESCUE99.SCR when that is taken (names the editor can load), in the current
// directory, or, when none can be written there, in the user's state
// directory ($XDG_STATE_HOME/tessellographer, by default
// ~/.local/state/tessellographer, made when missing). It never replaces a
// file (CreateFileSafely). The path is absolute.
RescueResult WriteRescueFile(std::string_view bytes);

// When the terminal has gone: if the document has unsaved changes, writes it
// as a rescue file and says where in one line on standard error (or why it
// could not). Without unsaved changes nothing is written and nothing said.
void RescueUnsavedWork(const Editor& ed);

}  // namespace tg
