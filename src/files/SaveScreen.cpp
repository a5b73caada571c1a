#include "files/SaveScreen.h"

#include "core/Editor.h"
#include "core/Redraw.h"
#include "core/UnsavedChanges.h"
#include "files/FileFailure.h"
#include "files/FileNames.h"
#include "files/NameBox.h"
#include "files/SafeWrite.h"
#include "files/ScreenFile.h"

namespace tg {

void SaveScreen(Editor& ed, int) {
  for (;;) {
    DrawNameBox(ed);
    const std::string answer = AskFileName(ed, ed.fileName);
    if (answer.empty() && ed.fileName.empty()) break;  // nothing to save under
    if (!answer.empty()) ed.fileName = answer;
    if (ed.fileName.size() > kMaxFileName) continue;
    WriteInNameBox(ed, "Saving  ");
    const std::string error =
        WriteFileSafely(SystemName(ed.fileName), FormatScreenFile(ed.doc), ed.keptFiles);
    if (error.empty()) {
      MarkDocumentSaved(ed);
    } else {
      ReportFileFailure(ed, "Cannot write: " + error);
    }
    break;
  }
  Redraw(ed);
  ed.leaveMode = 1;
  ed.restoreMain = 1;
}

}  // namespace tg
