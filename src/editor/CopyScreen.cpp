/*
 * Gathers the document's rows, formats them as trimmed UTF-8 text and sends that text, minus its
 * final line feed, to the console clipboard.
 */
#include "editor/CopyScreen.h"

#include <string>

#include "convert/Utf8Export.h"
#include "core/Editor.h"

namespace tg {

void CopyScreenToClipboard(Editor& ed, int) {
  ScreenRowsText rows;
  for (int row = 1; row <= Document::kRows; ++row) rows[row - 1] = std::string(ed.doc.Row(row));
  std::string text = FormatUtf8Text(rows, /*trim=*/true);
  if (!text.empty()) text.pop_back();  // the last line feed
  ed.console.CopyToClipboard(text);
}

}  // namespace tg
