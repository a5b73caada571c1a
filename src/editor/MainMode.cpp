#include "editor/MainMode.h"

#include <array>
#include <string_view>

#include "core/Centring.h"
#include "core/ControlFlow.h"
#include "core/CursorKeys.h"
#include "core/Editor.h"
#include "core/Redraw.h"
#include "core/RowEditing.h"
#include "draw/Boxes.h"
#include "draw/Intersection.h"
#include "draw/LineDrawMode.h"
#include "editor/ExitConfirmation.h"
#include "editor/GraphicsInput.h"
#include "export/ExportScreen.h"
#include "files/FileMenu.h"
#include "help/HelpScreens.h"
#include "specialbox/SpecialBoxMenu.h"

namespace tg {
namespace {

void HelpKey(Editor& ed, int) {
  MainHelp(ed);
  ed.trap.EnableModeKeys();  // the main mode has them all on
}
void RedrawKey(Editor& ed, int) {
  Redraw(ed);
}
void InitKey(Editor&, int) {
  throw RestartEditor{};
}

struct ModeKey {
  std::uint8_t shiftByte;  // keys 15 to 22 only
  std::uint8_t scanCode;
  Handler handler;
};

// Keys 1 to 22 of the main mode, in key order.
using shift::kAlt, shift::kCtrl, shift::kNone;
const std::array<ModeKey, KeyTrap::kModeKeys> kMainKeys = {{
    {kNone, 0, {HelpKey}},                     // F1  Help
    {kNone, 0, {FileMenu}},                    // F2  File
    {kNone, 0, {SpecialBoxMenu}},              // F3  AltBox
    {kNone, 0, {ExportScreen}},                // F4  Prog
    {kNone, 0, {IntersectionCommand}},         // F5  Xing
    {kNone, 0, {LineDrawMode}},                // F6  Draw
    {kNone, 0, {RedrawKey}},                   // F7  Redraw
    {kNone, 0, {ToggleEditMode}},              // F8  GRPH
    {kNone, 0, {InitKey}},                     // F9  Init
    {kNone, 0, {ConfirmExit}},                 // F10 Exit
    {kNone, 0, {MoveUp}},                      // Up
    {kNone, 0, {MoveLeft}},                    // Left
    {kNone, 0, {MoveRight}},                   // Right
    {kNone, 0, {MoveDown}},                    // Down
    {kCtrl, scan::kW, {EraseUp}},              // Ctrl+W
    {kCtrl, scan::kZ, {EraseDown}},            // Ctrl+Z
    {kCtrl, scan::kA, {EraseLeft}},            // Ctrl+A
    {kCtrl, scan::kS, {EraseRight}},           // Ctrl+S
    {kAlt, scan::kHome, {MarkSpecialCorner}},  // Alt+Home
    {kCtrl, scan::kC, {CentreLine}},           // Ctrl+C
    {kAlt, scan::kDel, {DeleteLine}},          // Alt+Del
    {kAlt, scan::kIns, {InsertLine}},          // Alt+Ins
}};
}  // namespace

void InstallTextModeKeys(Editor& ed) {
  ed.labels.Hide(ed.display);
  ed.labels.ClearLabels(ed.display);
  const std::array<std::string_view, 10> labels = {"Help", "File", "AltBox", "Prog",
                                                   "Xing", "Draw", "Redraw", F8Label(ed.editMode),
                                                   "Init", "Exit"};
  for (int k = 1; k <= 10; ++k) ed.labels.SetLabel(ed.display, k, labels[k - 1]);
  for (int key = KeyTrap::kFirstDefined; key <= KeyTrap::kModeKeys; ++key) {
    ed.trap.Define(key, kMainKeys[key - 1].shiftByte, kMainKeys[key - 1].scanCode);
  }
  ed.labels.Show(ed.display);
  ed.restoreMain = false;
  ed.trap.EnableModeKeys();
  for (int key = 1; key <= KeyTrap::kModeKeys; ++key) ed.trap.Bind(key, kMainKeys[key - 1].handler);
}

void InstallMainMode(Editor& ed) {
  // Graphics input is a key table of the main loop: when a mode that ended
  // asks for the main mode while graphics input is on (F8 handled inside the
  // mode), the main loop gets graphics input back, not the text-mode keys.
  if (ed.editMode == EditMode::kGraphics) {
    InstallGraphicsKeys(ed);
    ed.restoreMain = false;
    return;
  }
  InstallTextModeKeys(ed);
}

}  // namespace tg
