/*
 * Writes bytes under the editor's file name through WriteFileSafely and, on success, records which
 * file is the screen file and whether the document counts as saved.
 */
#include "files/WriteUnderFileName.h"

#include <string>

#include "core/Editor.h"
#include "core/UnsavedChanges.h"
#include "files/FileFailure.h"
#include "files/FileNames.h"
#include "files/NameBox.h"
#include "files/SafeWrite.h"
#include "files/TestFault.h"

namespace tg {

bool WriteUnderFileName(Editor& ed, std::string_view bytes, Writing what) {
  WriteInNameBox(ed, "Saving  ");
  const std::string path = SystemName(ed.fileName);
  const std::string file = FileKey(path);
  const bool screenFile = file == ed.screenFile;
  // Dropping its key makes WriteFileSafely keep the screen file's current content as NAME~ again,
  // even though this run already kept an earlier copy of it.
  if (screenFile) ed.keptFiles.erase(file);  // what it holds is kept again
  PlantTestFault();
  const std::string error = WriteFileSafely(path, bytes, ed.keptFiles);
  if (!error.empty()) {
    ReportFileFailure(ed, "Cannot write: " + error);
    return false;
  }
  if (what == Writing::kScreen) {
    MarkDocumentSaved(ed);
    ed.screenFile = file;
  } else if (screenFile) {
    ed.screenFileOverwritten = true;
  }
  return true;
}

}  // namespace tg
