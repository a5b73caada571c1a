#include "editor/Init.h"

#include <optional>
#include <utility>

#include "core/ControlFlow.h"
#include "core/Editor.h"
#include "core/Redraw.h"
#include "core/Undo.h"
#include "draw/CharSets.h"
#include "editor/MainLoop.h"
#include "editor/MainMode.h"
#include "files/LoadScreen.h"

namespace tg {
namespace {

constexpr const char* kRuler =
    "01--|----10---|----20---|----30---|----40---|----50---|----60---|----70---|---79";

}  // namespace

void Init(Editor& ed) {
  ed.display.MoveCursor(1, 1);
  ed.display.ShowCursor(CursorShape::kBlock);
  ed.cursorRow = 1;
  ed.cursorCol = 1;
  ed.leaveMode = false;
  ed.restoreMain = false;
  ed.restoreFileMenu = false;
  ed.ruler = kRuler;
  ed.editMode = EditMode::kText;
  ed.currentSet = 1;
  FillCharSets(ed.charSets);
  ed.boxMark = BoxMark{};
  ed.doc.Clear();
  ClearScreen(ed);
  if (!ed.startupFile.empty()) {
    // Loaded once per run: F9 starts afresh with a blank document.
    const std::string name = std::exchange(ed.startupFile, "");
    LoadScreen(ed, name);
  }
  InstallMainMode(ed);
}

int RunEditor(Editor& ed) {
  // The document as started with (the start-up file loaded) is where undoing
  // stops; F9's clearing is a step that can be undone.
  std::optional<CursorCell> restartedAt;
  for (;;) {
    try {
      Init(ed);
      if (restartedAt) {
        RecordChanges(ed, *restartedAt);
      } else {
        ed.undo.Reset(ed.doc);
      }
      MainLoop(ed);
    } catch (const RestartEditor&) {
      // Whatever was running is abandoned; no key stays held.
      ed.trap.ReleaseHeldKeys();
      ed.currentKey.clear();
      ed.trappedKeysHeld = 0;
      restartedAt = CursorOf(ed);
    } catch (const ProgramExit& exit) {
      return exit.status;
    }
  }
}

}  // namespace tg
