#include "support/Invariants.h"

#include <array>
#include <utility>
#include <vector>

#include "core/TrappedKeys.h"
#include "draw/CharSets.h"
#include "draw/GraphicsMode.h"
#include "editor/GraphicsInput.h"
#include "editor/MainMode.h"
#include "support/FakeConsole.h"
#include "support/Keys.h"

namespace tg::test {
namespace {

// The state and binding of trapped keys `first` to `last`.
std::vector<std::pair<KeyTrap::State, Handler>> KeysOf(const Editor& ed, int first, int last) {
  std::vector<std::pair<KeyTrap::State, Handler>> keys;
  for (int key = first; key <= last; ++key)
    keys.emplace_back(ed.trap.state(key), ed.trap.handler(key));
  return keys;
}

// An editor that has shown the main mode after start-up; `before` runs first.
struct Reference {
  explicit Reference(DisplayMode mode, void (*before)(Reference&) = nullptr) : ed(console, mode) {
    FillCharSets(ed.charSets);
    InstallMainMode(ed);
    if (before == nullptr) return;
    before(*this);
    InstallMainMode(ed);
  }
  FakeConsole console;
  Editor ed;
};

// Keys 23 to 25 in text input are left as the last mode that used them left
// them: off and unbound since start-up, off with their graphics-input bindings
// once graphics input was left, or on with line-draw mode's keys once that
// ended.
std::string CheckKeys23To25(const Editor& ed) {
  using Keys = std::vector<std::pair<KeyTrap::State, Handler>>;
  static const std::array<Keys, 3> kAllowed = [] {
    const auto keysOf = [](const Reference& r) { return KeysOf(r.ed, 23, KeyTrap::kKeys); };
    return std::array<Keys, 3>{keysOf(Reference(DisplayMode::kColor)),
                               keysOf(Reference(DisplayMode::kColor,
                                                [](Reference& r) {
                                                  ToggleEditMode(r.ed);
                                                  ToggleEditMode(r.ed);
                                                })),
                               keysOf(Reference(DisplayMode::kColor, [](Reference& r) {
                                 r.console.Push({keys::F(6), keys::F(10)});
                                 RunNextTrappedKey(r.ed, TrapOrder::kAll);
                               }))};
  }();
  const Keys keys = KeysOf(ed, 23, KeyTrap::kKeys);
  for (const Keys& allowed : kAllowed) {
    if (keys == allowed) return "";
  }
  return "keys 23 to 25 as no mode leaves them";
}

// Compares the labels, row 25 and trapped keys 1 to 25 with an editor that
// has just installed the same input mode.
std::string CompareWithFreshMode(const Editor& ed) {
  Reference fresh(ed.displayMode);
  if (ed.editMode == EditMode::kGraphics) {
    ToggleEditMode(fresh.ed);
    SelectCharSet(fresh.ed, ed.currentSet);
  }
  for (int k = 1; k <= 10; ++k) {
    if (ed.labels.label(k) != fresh.ed.labels.label(k)) return "label " + std::to_string(k);
  }
  if (ed.display.RowText(25) != fresh.ed.display.RowText(25)) return "row 25";
  const int keys = ed.editMode == EditMode::kGraphics ? KeyTrap::kKeys : 22;
  for (int key = 1; key <= keys; ++key) {
    if (ed.trap.state(key) != fresh.ed.trap.state(key)) {
      return "state of key " + std::to_string(key);
    }
    if (!(ed.trap.handler(key) == fresh.ed.trap.handler(key))) {
      return "binding of key " + std::to_string(key);
    }
  }
  if (ed.editMode != EditMode::kGraphics) return CheckKeys23To25(ed);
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
