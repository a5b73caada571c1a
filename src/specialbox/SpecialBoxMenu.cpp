#include "specialbox/SpecialBoxMenu.h"

#include <string>

#include "core/Editor.h"
#include "core/Keyboard.h"
#include "core/Redraw.h"
#include "core/TrappedKeysHeld.h"
#include "specialbox/LeaveSpecialBoxMenu.h"
#include "specialbox/SelectionScreen.h"
#include "specialbox/SpecialBoxPresets.h"
#include "specialbox/UserBoxEditor.h"

namespace tg {
namespace {

constexpr int kUserDefined = 9;

std::string One(std::uint8_t code) {
  return std::string(1, static_cast<char>(code));
}

void ApplyPreset(SpecialBox& box, const BoxStyle& s) {
  box = SpecialBox{One(s.ul), One(s.ur), One(s.ll), One(s.lr), One(s.hs), One(s.vs)};
}

// A digit key gives its digit; every other key, extended keys included, 0.
int ChoiceOf(const KeyEvent& key) {
  return key.ch >= '0' && key.ch <= '9' ? key.ch - '0' : 0;
}

// Waits for a choice: 1 to 9, or -1 for X. Every other key is ignored.
int ReadChoice(Editor& ed) {
  for (;;) {
    ed.trap.DisableModeKeys();
    ed.labels.Hide(ed.display);
    const auto key = ReadKeyNoWait(ed);
    if (!key) {
      IdleUntilInput(ed);
      continue;
    }
    if (key->ch == 'x' || key->ch == 'X') return -1;
    if (const int choice = ChoiceOf(*key); choice != 0) return choice;
  }
}

}  // namespace

void SpecialBoxMenu(Editor& ed, int) {
  const TrappedKeysHeld held(ed);
  ClearScreen(ed);
  ed.display.MoveCursor(1, 1);
  ed.display.HideCursor();
  DrawSelectionScreen(ed.display);
  const int choice = ReadChoice(ed);
  if (choice == kUserDefined) {
    EditUserBox(ed);  // ends the menu itself
    return;
  }
  if (choice > 0) ApplyPreset(ed.specialBox, kBoxPresets[static_cast<std::size_t>(choice)]);
  LeaveSpecialBoxMenu(ed);
}

}  // namespace tg
