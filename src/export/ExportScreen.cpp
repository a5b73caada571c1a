#include "export/ExportScreen.h"

#include "core/Editor.h"
#include "core/Redraw.h"
#include "export/ExportLines.h"
#include "export/ExportQuestions.h"
#include "files/NameBox.h"
#include "files/WriteUnderFileName.h"

namespace tg {
namespace {

// Asks for the file name until there is one of 1 to 12 characters: the
// export has no way back without a file. The name is kept for the next save.
void AskExportFileName(Editor& ed) {
  for (;;) {
    DrawNameBox(ed);
    const std::string answer = AskFileName(ed, ed.fileName);
    if (answer.empty() && ed.fileName.empty()) continue;
    if (!answer.empty()) ed.fileName = answer;
    if (ed.fileName.size() <= kMaxFileName) return;
  }
}

}  // namespace

void ExportScreen(Editor& ed, int) {
  const ExportSettings settings = AskExportSettings(ed);
  const ExportLines lines = BuildExportLines(ed.doc, settings);
  AskExportFileName(ed);
  WriteUnderFileName(ed, FormatExportFile(lines), Writing::kExport);
  Redraw(ed);
  ed.leaveMode = true;
  ed.restoreMain = true;
}

}  // namespace tg
