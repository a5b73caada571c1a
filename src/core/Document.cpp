#include "core/Document.h"

#include <algorithm>

namespace tg {

void Document::Clear() {
  for (auto& row : rows_) row.assign(kCols, ' ');
  for (int row = 1; row <= kRows; ++row) written_ |= RowBit(row);
}

void Document::SetRow(int row, std::string_view text) {
  std::string& target = rows_[row];
  target.assign(text.substr(0, kCols));
  target.resize(kCols, ' ');
  written_ |= RowBit(row);
}

bool Document::RowIsBlank(int row) const {
  const std::string& r = rows_[row];
  return std::all_of(r.begin(), r.end(), [](char c) { return c == ' '; });
}

}  // namespace tg
