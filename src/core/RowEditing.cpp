/*
 * Shifts characters within a row, or whole rows of the document, and then repaints: one row for
 * character edits, the whole screen for line edits.
 */
#include "core/RowEditing.h"

#include <string>

#include "core/Editor.h"
#include "core/Redraw.h"

namespace tg {

void InsertCharacter(Editor& ed, int) {
  const int row = ed.cursorRow;
  const std::string_view text = ed.doc.Row(row);
  const auto at = static_cast<std::size_t>(ed.cursorCol - 1);
  // The joined text has 81 characters, and SetRow cuts it to 80, dropping the old column 80. At
  // column 3, "abcd" becomes "ab cd".
  ed.doc.SetRow(row, std::string(text.substr(0, at)) + ' ' + std::string(text.substr(at)));
  RedisplayRow(ed, row);
}

void DeleteCharacter(Editor& ed, int) {
  const int row = ed.cursorRow;
  const std::string_view text = ed.doc.Row(row);
  const auto at = static_cast<std::size_t>(ed.cursorCol - 1);
  ed.doc.SetRow(row, std::string(text.substr(0, at)) + std::string(text.substr(at + 1)) + ' ');
  RedisplayRow(ed, row);
}

void InsertLine(Editor& ed, int) {
  // Copies from the bottom up, so each row is read before it is overwritten.
  for (int row = Document::kRows; row > ed.cursorRow; --row) {
    ed.doc.SetRow(row, std::string(ed.doc.Row(row - 1)));
  }
  ed.doc.SetRow(ed.cursorRow, "");
  Redraw(ed);
}

void DeleteLine(Editor& ed, int) {
  // Copies from the top down, for the same reason.
  for (int row = ed.cursorRow; row < Document::kRows; ++row) {
    ed.doc.SetRow(row, std::string(ed.doc.Row(row + 1)));
  }
  ed.doc.SetRow(Document::kRows, "");
  Redraw(ed);
}

}  // namespace tg
