#pragma once

#include <string_view>

namespace tg {

struct Editor;

// Writes `bytes` as the file the editor's file name names (its UTF-8 path,
// through WriteFileSafely, so that the first content this run replaces is
// kept as NAME~), with "Saving" in the name box meanwhile. True when written;
// otherwise the reason is shown as "Cannot write: ..." (ReportFileFailure)
// and the file is as it was.
bool WriteUnderFileName(Editor& ed, std::string_view bytes);

}  // namespace tg
