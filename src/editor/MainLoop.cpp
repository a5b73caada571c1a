#include "editor/MainLoop.h"

#include <array>
#include <exception>
#include <string>
#include <utility>

#include "core/Centring.h"
#include "core/CursorKeys.h"
#include "core/Editor.h"
#include "core/Keyboard.h"
#include "core/PlacePaste.h"
#include "core/RowEditing.h"
#include "core/Ruler.h"
#include "core/TrappedKeys.h"
#include "core/Typing.h"
#include "core/Undo.h"
#include "draw/Boxes.h"
#include "editor/CopyScreen.h"
#include "editor/GraphicsInput.h"
#include "editor/MainMode.h"
#include "help/HelpScreens.h"

namespace tg {
namespace {

// Extended keys the loop acts on itself, by extended code. The first group
// clears LeaveMode again after it ran, so that it is clear whenever a mode is
// entered from the loop.
struct LoopKey {
  std::uint8_t code;
  void (*operation)(Editor&, int);
  bool clearsLeaveMode;
};

const std::array<LoopKey, 11> kLoopKeys = {{
    {scan::kIns, InsertCharacter, true},
    {scan::kDel, DeleteCharacter, true},
    {scan::kHome, MarkSingleCorner, true},
    {scan::kPgDn, DrawBox, true},
    {extended::kCtrlHome, MarkDoubleCorner, true},
    {extended::kAltC, CentreScreenHorizontally, true},
    {extended::kAltV, CentreScreenVertically, true},
    {extended::kAltR, ShowRuler, false},
    {extended::kAltZ, UndoChange, false},
    {extended::kAltY, RedoChange, false},
    {extended::kAltW, CopyScreenToClipboard, false},
}};

void ActOnExtendedKey(Editor& ed, std::uint8_t code) {
  for (const LoopKey& key : kLoopKeys) {
    if (key.code != code) continue;
    key.operation(ed, 0);
    if (key.clearsLeaveMode) ed.leaveMode = false;
    return;
  }
  if (code == extended::kAltH && ed.editMode == EditMode::kGraphics) {
    GraphicsHelp(ed);
    ed.trap.EnableModeKeys();  // graphics input has them all on
  }
}

void ActOnOrdinaryKey(Editor& ed, std::uint8_t ch) {
  switch (ch) {
    case 13:
      NewLine(ed);
      break;
    case 8:
      EraseLeft(ed);
      break;
    case 9:
      Tab(ed);
      break;
    case '"':  // the double quote is never typed
      break;
    case 27:
      if (ed.editMode == EditMode::kGraphics) {
        ToggleEditMode(ed);
      } else {
        TypeCharacter(ed, ch);
      }
      break;
    default:
      TypeCharacter(ed, ch);
      break;
  }
}

// Whether the key in CurrentKey is a character that the loop types.
bool TypesCharacter(const Editor& ed) {
  if (ed.currentKey.size() != 1) return false;
  switch (static_cast<std::uint8_t>(ed.currentKey[0])) {
    case 13:
    case 8:
    case 9:
    case '"':
      return false;
    case 27:
      return ed.editMode != EditMode::kGraphics;
    default:
      return true;
  }
}

// Takes the key out of CurrentKey and acts on it.
void ActOnKey(Editor& ed) {
  const std::string key = std::exchange(ed.currentKey, "");
  if (key[0] == '\0' && key.size() == 2) {
    ActOnExtendedKey(ed, static_cast<std::uint8_t>(key[1]));
  } else {
    ActOnOrdinaryKey(ed, static_cast<std::uint8_t>(key[0]));
  }
}

}  // namespace

void MainLoopPass(Editor& ed) {
  // Trapped keys first, each with LeaveMode cleared, so that a mode entered by
  // one never sees the end of the mode before it; a key a handler leaves in
  // CurrentKey is typed before anything else happens.
  do {
    ed.leaveMode = false;
  } while (ed.currentKey.empty() && RunNextTrappedKey(ed, TrapOrder::kBeforeQueuedKeys));
  if (ed.currentKey.empty()) {
    if (const auto input = ReadInputNoWait(ed)) {
      if (IsPaste(input->key)) {
        const CursorCell before = CursorOf(ed);
        PlacePaste(ed, input->paste);
        RecordChanges(ed, before);  // the whole paste is one step
        return;
      }
      ed.currentKey = KeyString(input->key);
    }
  }
  ed.leaveMode = false;
  if (ed.currentKey.empty()) {
    if (ed.restoreMain) {
      InstallMainMode(ed);
    } else {
      ed.restingInMainLoop = true;
      IdleUntilInput(ed);
      ed.restingInMainLoop = false;
    }
    return;
  }
  // A key whose operation fails is dropped; the editor goes on as the
  // operation left it, and what it changed can be undone.
  const CursorCell before = CursorOf(ed);
  const bool typing = TypesCharacter(ed);
  try {
    ActOnKey(ed);
  } catch (const std::exception&) {
    ed.currentKey.clear();
  }
  RecordChanges(ed, before, typing ? StepGrowth::kTypedRun : StepGrowth::kNone, typing);
}

void MainLoop(Editor& ed) {
  for (;;) MainLoopPass(ed);
}

}  // namespace tg
