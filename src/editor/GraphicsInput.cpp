/*
 * Switches the editor between text input and graphics input by rebinding the key trap. Entering
 * graphics input resets the set to 1 and installs its keys. Leaving it disables every trapped key
 * before the text-mode keys are reinstalled. Installing defines keys 15 to 25 while the labels are
 * hidden, then enables all keys and binds them.
 */
#include "editor/GraphicsInput.h"

#include <array>

#include "core/Centring.h"
#include "core/CursorKeys.h"
#include "core/Editor.h"
#include "core/RowEditing.h"
#include "draw/GraphicsMode.h"
#include "editor/MainMode.h"

namespace tg {
namespace {

struct GraphicsKey {
  int key;
  std::uint8_t shiftByte;
  std::uint8_t scanCode;
  Handler handler;
};

// The scan code of top-row digit key n (1 to 9).
constexpr std::uint8_t DigitScan(int n) {
  // Relies on the digit scan codes running on from kDigit1, so DigitScan(3) is kDigit1 + 2.
  return static_cast<std::uint8_t>(scan::kDigit1 + n - 1);
}

// Keys 15 to 25 of graphics input: Alt+1..Alt+8 choose the set; Ctrl+C,
// Alt+Del and Alt+Ins keep their line commands.
using shift::kAlt, shift::kCtrl;
const std::array<GraphicsKey, 11> kGraphicsKeys = {{
    {15, kAlt, DigitScan(1), {SelectCharSet, 1}},
    {16, kAlt, DigitScan(2), {SelectCharSet, 2}},
    {17, kAlt, DigitScan(3), {SelectCharSet, 3}},
    {18, kAlt, DigitScan(4), {SelectCharSet, 4}},
    {19, kAlt, DigitScan(5), {SelectCharSet, 5}},
    {20, kAlt, DigitScan(6), {SelectCharSet, 6}},
    {21, kAlt, DigitScan(7), {SelectCharSet, 7}},
    {22, kAlt, DigitScan(8), {SelectCharSet, 8}},
    {23, kCtrl, scan::kC, {CentreLine}},
    {24, kAlt, scan::kDel, {DeleteLine}},
    {25, kAlt, scan::kIns, {InsertLine}},
}};
void EnterGraphicsMode(Editor& ed) {
  ed.editMode = EditMode::kGraphics;
  ed.currentSet = 1;
  InstallGraphicsKeys(ed);
}

void LeaveGraphicsMode(Editor& ed) {
  ed.editMode = EditMode::kText;
  // Text mode enables and binds only keys 1 to 22, so disabling every key first leaves keys 23 to
  // 25 off after leaving.
  for (int key = 1; key <= KeyTrap::kKeys; ++key) ed.trap.Disable(key);
  InstallTextModeKeys(ed);
}

}  // namespace

void InstallGraphicsKeys(Editor& ed) {
  ed.trap.DisableModeKeys();
  ed.labels.Hide(ed.display);
  LabelCharSet(ed);
  for (const GraphicsKey& k : kGraphicsKeys) ed.trap.Define(k.key, k.shiftByte, k.scanCode);
  ed.labels.Show(ed.display);
  for (int key = 1; key <= KeyTrap::kKeys; ++key) ed.trap.Enable(key);
  // Keys 1 to 10 all bind TypeSetChar, with the key number as the handler's argument.
  for (int key = 1; key <= 10; ++key) ed.trap.Bind(key, {TypeSetChar, key});
  const std::array<Handler, 4> moves = {{{MoveUp}, {MoveLeft}, {MoveRight}, {MoveDown}}};
  // Keys 11 to 14 take the moves in array order: key 11 up, 12 left, 13 right, 14 down.
  for (int key = 11; key <= 14; ++key) ed.trap.Bind(key, moves[key - 11]);
  for (const GraphicsKey& k : kGraphicsKeys) ed.trap.Bind(k.key, k.handler);
}

void ToggleEditMode(Editor& ed, int) {
  if (ed.editMode == EditMode::kText) {
    EnterGraphicsMode(ed);
  } else {
    LeaveGraphicsMode(ed);
  }
}

}  // namespace tg
