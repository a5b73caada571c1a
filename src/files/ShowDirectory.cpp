#include "files/ShowDirectory.h"

#include <unistd.h>

#include <climits>

#include "core/Editor.h"
#include "core/Keyboard.h"
#include "core/Redraw.h"
#include "files/DirectoryListing.h"

namespace tg {
namespace {

// Lines of the listing on one screen; the row below them asks for a key.
constexpr int kPageLines = Display::kTextRows - 1;
constexpr const char* kMore = "Strike a key for more . . .";

std::string CurrentDirectory() {
  char path[PATH_MAX];
  if (::getcwd(path, sizeof path) == nullptr) return ".";
  return path;
}

}  // namespace

void ShowDirectory(Editor& ed, int) {
  ed.labels.Hide(ed.display);
  ClearScreen(ed);
  const std::vector<std::string> lines = ListDirectory(CurrentDirectory());
  int row = 1;
  for (const std::string& line : lines) {
    if (row > kPageLines) {
      ed.display.MoveCursor(Display::kTextRows, 1);
      ed.display.WriteText(kMore);
      WaitForKey(ed);
      ClearScreen(ed);
      row = 1;
    }
    ed.display.MoveCursor(row++, 1);
    ed.display.WriteText(std::string_view(line).substr(0, Display::kCols));
  }
  ed.display.MoveCursor(Display::kRows, 1);
  ed.display.WriteText("Strike a key when ready....");
  WaitForKey(ed);
  Redraw(ed);
  ed.leaveMode = 0;
  ed.restoreFileMenu = 1;
}

}  // namespace tg
