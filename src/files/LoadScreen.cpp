#include "files/LoadScreen.h"

#include "core/Editor.h"
#include "core/Redraw.h"
#include "core/UnsavedChanges.h"
#include "files/FileFailure.h"
#include "files/FileNames.h"
#include "files/NameBox.h"
#include "files/Pause.h"
#include "files/ReadScreenFile.h"
#include "files/SafeWrite.h"

namespace tg {
namespace {

void ReplaceRows(Editor& ed, const ScreenRowsText& rows) {
  for (int row = 1; row <= Document::kRows; ++row) ed.doc.SetRow(row, rows[row - 1]);
}

// Reads `ed.fileName` into the document, or says why not; the document is
// changed only by a file that was read to its end.
void ReadNamedFile(Editor& ed) {
  WriteInNameBox(ed, "Reading ");
  const std::string path = SystemName(ed.fileName);
  const ScreenFileContents file = ReadScreenFile(path);
  switch (file.status) {
    case ScreenFileContents::Status::kRead:
      ReplaceRows(ed, file.rows);
      MarkDocumentSaved(ed);
      ed.screenFile = FileKey(path);
      break;
    case ScreenFileContents::Status::kNotFound:
      // Over the start of the row: the tail of a longer name stays visible.
      WriteInNameBox(ed, "Non-Existant File");
      ed.display.Bell();
      PauseAboutThreeSeconds(ed);
      break;
    case ScreenFileContents::Status::kReadError:
      ReportFileFailure(ed, "Cannot read: " + file.error);
      break;
  }
}

}  // namespace

void LoadScreen(Editor& ed, const std::string& startupName) {
  bool fromCommandLine = !startupName.empty();
  if (fromCommandLine) {
    // A name the editor cannot hold is asked for, as an over-long one is.
    if (const auto name = EditorName(startupName)) {
      ed.fileName = *name;
    } else {
      DrawNameBox(ed);
      ReportFileFailure(ed, kNameOutsideCodePage);
      fromCommandLine = false;
    }
  }
  for (;;) {
    DrawNameBox(ed);
    if (!fromCommandLine) ed.fileName = AskFileName(ed, "");
    fromCommandLine = false;  // an over-long name is asked for again
    if (ed.fileName.size() <= kMaxFileName) break;
  }
  if (!ed.fileName.empty()) ReadNamedFile(ed);
  Redraw(ed);
  ed.cursorRow = 1;
  ed.cursorCol = 1;
  ed.display.MoveCursor(1, 1);
  ed.display.ShowCursor(CursorShape::kBlock);
  ed.leaveMode = true;
  ed.restoreMain = true;
}

}  // namespace tg
