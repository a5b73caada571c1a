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
// RESCUE99.SCR when that is taken (names the editor can load), readable and
// writable by this user alone, in the first of the RescuePlaces that takes
// it. It never replaces a file (CreateFileSafely). The path is absolute; the
// error names each place tried and the reason it failed there.
RescueResult WriteRescueFile(std::string_view bytes);

// When the program has to end: if the document has unsaved changes, writes
// it as a rescue file and returns what to tell the user, "the unsaved screen
// was saved as PATH" or "the unsaved screen could not be saved: REASON".
// Without unsaved changes nothing is written and the result is empty.
std::string RescueUnsavedWork(const Editor& ed);

}  // namespace tg
