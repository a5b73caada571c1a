#include "files/WriteUnderFileName.h"

#include <string>

#include "core/Editor.h"
#include "files/FileFailure.h"
#include "files/FileNames.h"
#include "files/NameBox.h"
#include "files/SafeWrite.h"

namespace tg {

bool WriteUnderFileName(Editor& ed, std::string_view bytes) {
  WriteInNameBox(ed, "Saving  ");
  const std::string error = WriteFileSafely(SystemName(ed.fileName), bytes, ed.keptFiles);
  if (error.empty()) return true;
  ReportFileFailure(ed, "Cannot write: " + error);
  return false;
}

}  // namespace tg
