#include "support/Invariants.h"

#include "draw/CharSets.h"
#include "draw/GraphicsMode.h"
#include "editor/GraphicsInput.h"
#include "editor/MainMode.h"

namespace tg::test {
namespace {

// A console that is never read: the reference editors below only install
// their key tables.
class NullConsole : public Console {
 public:
  Display& display() override { return display_; }
  std::optional<KeyEvent> PollKey() override { return std::nullopt; }
  void WaitForKey() override {}
  void Present() override {}
  Clock::time_point Now() override { return {}; }
  void SleepFor(Clock::duration) override {}

 private:
  Display display_;
};

// Compares the labels, row 25 and trapped keys 1 to 25 with an editor that
// has just installed the same input mode.
std::string CompareWithFreshMode(const Editor& ed) {
  NullConsole console;
  Editor fresh(console, ed.displayMode);
  FillCharSets(fresh.charSets);
  InstallMainMode(fresh);
  if (ed.editMode == kGraphicsMode) {
    ToggleEditMode(fresh);
    SelectCharSet(fresh, ed.currentSet);
  }
  for (int k = 1; k <= 10; ++k) {
    if (ed.labels.label(k) != fresh.labels.label(k)) return "label " + std::to_string(k);
  }
  if (ed.display.RowText(25) != fresh.display.RowText(25)) return "row 25";
  const int keys = ed.editMode == kGraphicsMode ? KeyTrap::kKeys : 22;
  for (int key = 1; key <= keys; ++key) {
    if (ed.trap.state(key) != fresh.trap.state(key)) return "state of key " + std::to_string(key);
    if (!(ed.trap.handler(key) == fresh.trap.handler(key))) {
      return "binding of key " + std::to_string(key);
    }
  }
  return "";
}

}  // namespace

std::string CheckInvariants(const Editor& ed) {
  for (int row = 0; row <= Document::kRows + 1; ++row) {
    if (ed.doc.Row(row).size() != Document::kCols) return "row length " + std::to_string(row);
  }
  if (!ed.doc.RowIsBlank(0) || !ed.doc.RowIsBlank(Document::kRows + 1)) return "rows 0 and 25";
  if (ed.cursorRow < 1 || ed.cursorRow > 24 || ed.cursorCol < 1 || ed.cursorCol > 80) {
    return "cursor out of range";
  }
  const DisplayCursor& shown = ed.display.cursor();
  if (shown.row < 1 || shown.row > 25 || shown.col < 1 || shown.col > 80) {
    return "display cursor out of range";
  }
  if (!ed.restingInMainLoop) return "";
  if (!ed.currentKey.empty()) return "CurrentKey left over";
  if (ed.restoreMain != 0) return "main mode not restored";
  if (ed.trappedKeysHeld != 0) return "an answer still open";
  for (int key = 1; key <= KeyTrap::kKeys; ++key) {
    if (ed.trap.state(key) == KeyTrap::State::kHeld) return "key " + std::to_string(key) + " held";
  }
  if (const std::string wrong = CompareWithFreshMode(ed); !wrong.empty()) {
    return "mode differs from a fresh one: " + wrong;
  }
  return "";
}

}  // namespace tg::test
