#include "editor/MainMode.h"

#include <array>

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
const std::array<ModeKey, 22> kMainKeys = {{
    {0, 0, {MainHelp}},             // F1  Help
    {0, 0, {FileMenu}},             // F2  File
    {0, 0, {SpecialBoxMenu}},       // F3  AltBox
    {0, 0, {ExportScreen}},         // F4  Prog
    {0, 0, {IntersectionCommand}},  // F5  Xing
    {0, 0, {LineDrawMode}},         // F6  Draw
    {0, 0, {RedrawKey}},            // F7  Redraw
    {0, 0, {ToggleEditMode}},       // F8  GRPH
    {0, 0, {InitKey}},              // F9  Init
    {0, 0, {ConfirmExit}},          // F10 Exit
    {0, 0, {MoveUp}},               // Up
    {0, 0, {MoveLeft}},             // Left
    {0, 0, {MoveRight}},            // Right
    {0, 0, {MoveDown}},             // Down
    {4, 17, {EraseUp}},             // Ctrl+W
    {4, 44, {EraseDown}},           // Ctrl+Z
    {4, 30, {EraseLeft}},           // Ctrl+A
    {4, 31, {EraseRight}},          // Ctrl+S
    {8, 71, {MarkSpecialCorner}},   // Alt+Home
    {4, 46, {CentreLine}},          // Ctrl+C
    {8, 83, {DeleteLine}},          // Alt+Del
    {8, 82, {InsertLine}},          // Alt+Ins
}};

}  // namespace

void InstallTextModeKeys(Editor& ed) {
  ed.labels.Hide(ed.display);
  ed.labels.ClearLabels(ed.display);
  const std::array<const char*, 10> labels = {"Help", "File", "AltBox", "Prog",
                                              "Xing", "Draw", "Redraw", ed.editMode.c_str(),
                                              "Init", "Exit"};
  for (int k = 1; k <= 10; ++k) ed.labels.SetLabel(ed.display, k, labels[k - 1]);
  for (int key = KeyTrap::kFirstDefined; key <= 22; ++key) {
    ed.trap.Define(key, kMainKeys[key - 1].shiftByte, kMainKeys[key - 1].scanCode);
  }
  ed.labels.Show(ed.display);
  ed.restoreMain = 0;
  for (int key = 1; key <= 22; ++key) ed.trap.Enable(key);
  for (int key = 1; key <= 22; ++key) ed.trap.Bind(key, kMainKeys[key - 1].handler);
}

void InstallMainMode(Editor& ed) {
  // Graphics input is a key table of the main loop: when a mode that ended
  // asks for the main mode while graphics input is on (F8 handled inside the
  // mode), the main loop gets graphics input back, not the text-mode keys.
  if (ed.editMode == kGraphicsMode) {
    InstallGraphicsKeys(ed);
    ed.restoreMain = 0;
    return;
  }
  InstallTextModeKeys(ed);
}

}  // namespace tg
