#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>

#include "core/Document.h"
#include "core/EditMode.h"
#include "core/KeyTrap.h"
#include "core/SoftKeyLine.h"
#include "core/ToolState.h"
#include "core/UndoHistory.h"
#include "screenkit/Console.h"
#include "screenkit/DisplayMode.h"
#include "screenkit/Paste.h"

namespace tg {

// A key press waiting in the keyboard queue, with its place among all
// presses; a paste (the key scan::kPaste) waits with its text.
struct QueuedKey {
  KeyEvent key;
  std::uint64_t seq = 0;
  Paste paste;
};

// The whole state of the editor: one plain structure that every operation
// takes. Positions count from 1.
struct Editor {
  Editor(Console& c, DisplayMode mode) : console(c), display(c.display()), displayMode(mode) {}
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  Console& console;
  Display& display;

  // Start-up.
  DisplayMode displayMode;
  std::string startupFile;  // the screen file the first Init loads, or ""

  // The document and the editing position.
  Document doc;
  Document savedDoc;       // rows 1 to 24 as last loaded or saved (see UnsavedChanges.h)
  std::string screenFile;  // the file they were loaded from or saved to (FileKey), or ""
  bool screenFileOverwritten = false;  // an export has replaced that file since
  int cursorRow = 1;
  int cursorCol = 1;
  UndoHistory undo;  // kept across F9, which is a step of its own

  // The key being handled: one character, or code 0 and an extended code.
  std::string currentKey;

  // Keys: the trapped keys, the keyboard queue, the label line, mode flags.
  KeyTrap trap;
  std::deque<QueuedKey> keyboard;
  std::uint64_t nextKeySeq = 1;
  int trappedKeysHeld = 0;         // open TrappedKeysHeld scopes: trapped keys wait
  bool restingInMainLoop = false;  // the main loop waits for a key, no handler runs
  SoftKeyLine labels;
  // How a mode hands control back: LeaveMode ends the waiting loop of the
  // mode, RestoreMain has the main loop install the main mode once no key
  // waits, RestoreFileMenu has the file menu install itself again.
  bool leaveMode = false;
  bool restoreMain = false;
  bool restoreFileMenu = false;

  // Editing tools.
  std::string ruler;
  EditMode editMode = EditMode::kText;
  int currentSet = 1;
  CharSets charSets{};
  BoxMark boxMark;
  SpecialBox specialBox;
  std::string fileName;
  std::set<std::string> keptFiles;  // files whose replaced content this run kept as NAME~ (FileKey)
  LineDrawState lineDraw;
  std::string workingChar;  // the box editor's last character, kept across its visits
};

}  // namespace tg
