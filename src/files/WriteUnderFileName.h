#pragma once

#include <string_view>

namespace tg {

struct Editor;

// What a write under the file name puts there.
enum class Writing : bool { kScreen, kExport };

// Writes `bytes` as the file the editor's file name names (its UTF-8 path,
// through WriteFileSafely), with "Saving" in the name box meanwhile. True
// when written; otherwise the reason is shown as "Cannot write: ..."
// (ReportFileFailure) and the file is as it was.
//
// The content a write replaces is kept as NAME~ the first time this run
// replaces a file, and every time it replaces the screen file (the file the
// document was last loaded from or saved to), so that the last saved screen
// is never only in a file that a later write replaces. A screen written
// makes the file the screen file and the document saved; an export written
// over the screen file makes the document count as unsaved.
bool WriteUnderFileName(Editor& ed, std::string_view bytes, Writing what);

}  // namespace tg
