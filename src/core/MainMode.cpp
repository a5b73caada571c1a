#include "core/MainMode.h"

#include <array>

#include "core/ControlFlow.h"
#include "core/CursorKeys.h"
#include "core/Editor.h"
#include "core/Redraw.h"

namespace tg {
namespace {

void DoNothing(Editor&, int) {}
void RedrawKey(Editor& ed, int) { Redraw(ed); }
void InitKey(Editor&, int) { throw RestartEditor{}; }

struct ModeKey {
  std::uint8_t shiftByte;  // keys 15 to 22 only
  std::uint8_t scanCode;
  Handler handler;
};

// Keys 1 to 22 of the main mode, in key order.
const std::array<ModeKey, 22> kMainKeys = {{
    {0, 0, {DoNothing}},           // F1  Help
    {0, 0, {DoNothing}},           // F2  File
    {0, 0, {DoNothing}},           // F3  AltBox
    {0, 0, {DoNothing}},           // F4  Prog
    {0, 0, {DoNothing}},           // F5  Xing
    {0, 0, {DoNothing}},           // F6  Draw
    {0, 0, {RedrawKey}},           // F7  Redraw
    {0, 0, {DoNothing}},           // F8  GRPH
    {0, 0, {InitKey}},             // F9  Init
    {0, 0, {DoNothing}},           // F10 Exit
    {0, 0, {MoveUp}},              // Up
    {0, 0, {MoveLeft}},            // Left
    {0, 0, {MoveRight}},           // Right
    {0, 0, {MoveDown}},            // Down
    {4, 17, {EraseUp}},            // Ctrl+W
    {4, 44, {EraseDown}},          // Ctrl+Z
    {4, 30, {EraseLeft}},          // Ctrl+A
    {4, 31, {EraseRight}},         // Ctrl+S
    {8, 71, {DoNothing}},          // Alt+Home  mark a special box corner
    {4, 46, {DoNothing}},          // Ctrl+C    centre the line
    {8, 83, {DoNothing}},          // Alt+Del   delete the line
    {8, 82, {DoNothing}},          // Alt+Ins   insert a line
}};

}  // namespace

void InstallTextModeKeys(Editor& ed) {
  ed.labels.Hide(ed.display);
  ed.labels.ClearLabels(ed.display);
  const std::array<const char*, 10> labels = {
      "Help", "File", "AltBox", "Prog", "Xing", "Draw", "Redraw", ed.editMode.c_str(), "Init",
      "Exit"};
  for (int k = 1; k <= 10; ++k) ed.labels.SetLabel(ed.display, k, labels[k - 1]);
  for (int key = KeyTrap::kFirstDefined; key <= 22; ++key) {
    ed.trap.Define(key, kMainKeys[key - 1].shiftByte, kMainKeys[key - 1].scanCode);
  }
  ed.labels.Show(ed.display);
  ed.restoreMain = 0;
  for (int key = 1; key <= 22; ++key) ed.trap.Enable(key);
  for (int key = 1; key <= 22; ++key) ed.trap.Bind(key, kMainKeys[key - 1].handler);
}

void InstallMainMode(Editor& ed) { InstallTextModeKeys(ed); }

}  // namespace tg
