#include "specialbox/UserBoxEditor.h"

#include <array>
#include <string>

#include "core/Editor.h"
#include "core/Keyboard.h"
#include "core/Redraw.h"
#include "screenkit/ControlCodes.h"
#include "specialbox/BoxEditorScreen.h"
#include "specialbox/BoxKeyChar.h"
#include "specialbox/LeaveSpecialBoxMenu.h"

namespace tg {
namespace {

constexpr int kFieldCol = 47;  // the blank that ends each prompt

// The six fields in the order they are asked for, with the row of each prompt.
struct BoxField {
  int row;
  std::string SpecialBox::*field;
};
constexpr std::array<BoxField, 6> kFields = {{
    {13, &SpecialBox::ul},
    {14, &SpecialBox::ur},
    {15, &SpecialBox::ll},
    {16, &SpecialBox::lr},
    {17, &SpecialBox::vs},
    {18, &SpecialBox::hs},
}};

// Reads one field on `row`: every key but Enter makes its character the
// working character and shows it; Enter accepts the working character, even
// one left from before.
void ReadBoxChar(Editor& ed, int row) {
  ed.display.MoveCursor(row, kFieldCol);
  for (;;) {
    const auto key = ReadKeyNoWait(ed);
    if (!key) {
      IdleUntilInput(ed);
      continue;
    }
    if (key->ch == ascii::kReturn) return;
    ed.workingChar = std::string(1, static_cast<char>(BoxKeyChar(*key)));
    ed.display.MoveCursor(row, kFieldCol);
    ed.display.WriteText(ed.workingChar);
  }
}

}  // namespace

void EditUserBox(Editor& ed) {
  ClearScreen(ed);
  ed.display.MoveCursor(1, 1);
  DrawBoxEditorScreen(ed.display);
  for (const BoxField& f : kFields) {
    ReadBoxChar(ed, f.row);
    ed.specialBox.*f.field = ed.workingChar;
  }
  LeaveSpecialBoxMenu(ed);
}

}  // namespace tg
