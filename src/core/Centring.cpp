/*
 * Centres rows across the screen, and the block of non-blank rows down it, by rewriting rows in
 * the document and then redrawing what changed.
 */
#include "core/Centring.h"

#include <string>
#include <vector>

#include "core/Editor.h"
#include "core/Redraw.h"

namespace tg {
namespace {

// n / 2 rounded to the nearest integer, a half going to the even neighbour.
int HalfRoundedToEven(int n) {
  const int half = n / 2;
  if (n % 2 == 0) return half;
  // For odd n, 5 gives 2 and 7 gives 4.
  return half % 2 == 0 ? half : half + 1;
}

void CentreRow(Editor& ed, int row) {
  if (ed.doc.RowIsBlank(row)) return;
  const std::string_view text = ed.doc.Row(row);
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  std::string core(text.substr(first, last - first + 1));
  // A single character is padded to two, so it lands in column 40 rather than 41.
  if (core.size() == 1) core += ' ';
  const int pad = 40 - HalfRoundedToEven(static_cast<int>(core.size()));
  const std::string blanks(static_cast<std::size_t>(pad), ' ');
  // Ten characters get 35 blanks on each side and fill columns 36 to 45; SetRow cuts anything past
  // the row's width.
  ed.doc.SetRow(row, blanks + core + blanks + ' ');
  RedisplayRow(ed, row);
}

}  // namespace

void CentreLine(Editor& ed, int) {
  CentreRow(ed, ed.cursorRow);
}

void CentreScreenHorizontally(Editor& ed, int) {
  for (int row = 1; row <= Document::kRows; ++row) CentreRow(ed, row);
}

void CentreScreenVertically(Editor& ed, int) {
  int first = 0;
  int last = 0;
  for (int row = 1; row <= Document::kRows; ++row) {
    if (ed.doc.RowIsBlank(row)) continue;
    if (first == 0) first = row;
    last = row;
  }
  if (first == 0) return;

  std::vector<std::string> block;
  for (int row = first; row <= last; ++row) block.emplace_back(ed.doc.Row(row));
  // Rows 5 to 9 span 4, so they start at row 11; a full span from 1 to 24 is 23, which rounds to
  // 12, so it starts at row 1. Blank rows inside the block move with it.
  const int newFirst = 13 - HalfRoundedToEven(last - first);
  for (int row = 1; row <= Document::kRows; ++row) ed.doc.SetRow(row, "");
  for (std::size_t i = 0; i < block.size(); ++i) {
    ed.doc.SetRow(newFirst + static_cast<int>(i), block[i]);
  }
  Redraw(ed);
}

}  // namespace tg
