#include "files/ShowDirectory.h"

#include "core/Editor.h"
#include "core/Keyboard.h"
#include "core/Redraw.h"
#include "core/TrappedKeys.h"
#include "files/CurrentDirectory.h"
#include "files/DirectoryListing.h"
#include "screenkit/ControlCodes.h"

namespace tg {
namespace {

// Lines of the listing on one screen; the row below them asks for a key.
constexpr int kPageLines = Display::kTextRows - 1;
constexpr const char* kMore = "Strike a key for more . . .";

constexpr std::uint8_t kCtrlC = 3;

// Waits for the key after a screen of the listing and takes it; false when
// the listing is to end: Esc, Ctrl+C, or a key of the file menu, run
// meanwhile, that ends the menu: F10, or a save or load. Any other key turns
// the page. (The listing clears LeaveMode when it ends, so F10 returns to
// the file menu.)
bool ListingGoesOn(Editor& ed) {
  for (;;) {
    HandleTrappedKeys(ed, TrapOrder::kBeforeQueuedKeys);
    if (ed.leaveMode) return false;
    if (const auto key = ReadKeyNoWait(ed)) return key->ch != ascii::kEsc && key->ch != kCtrlC;
    IdleUntilInput(ed);
  }
}

}  // namespace

void ShowDirectory(Editor& ed, int) {
  ed.labels.Hide(ed.display);
  ClearScreen(ed);
  const std::vector<std::string> lines = ListDirectory(CurrentDirectory());
  int row = 1;
  bool goesOn = true;
  for (const std::string& line : lines) {
    if (row > kPageLines) {
      ed.display.MoveCursor(Display::kTextRows, 1);
      ed.display.WriteText(kMore);
      goesOn = ListingGoesOn(ed);
      if (!goesOn) break;
      ClearScreen(ed);
      row = 1;
    }
    ed.display.MoveCursor(row++, 1);
    ed.display.WriteText(std::string_view(line).substr(0, Display::kCols));
  }
  if (goesOn) {
    ed.display.MoveCursor(Display::kRows, 1);
    ed.display.WriteText("Strike a key when ready....");
    ListingGoesOn(ed);
  }
  Redraw(ed);
  ed.leaveMode = false;
  ed.restoreFileMenu = true;
}

}  // namespace tg
