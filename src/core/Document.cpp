/*
 * Holds the rows as fixed-width text padded with blanks, and sets each row's bit in written_
 * whenever Clear or SetRow changes that row.
 */
#include "core/Document.h"

#include <algorithm>

namespace tg {

void Document::Clear() {
  for (auto& row : rows_) row.fill(' ');
  for (int row = 1; row <= kRows; ++row) written_ |= RowBit(row);
}

void Document::SetRow(int row, std::string_view text) {
  auto& target = rows_[row];
  // Longer text is cut to the row's width and shorter text is padded with blanks, so an empty
  // string blanks the row.
  const std::size_t length = std::min(text.size(), target.size());
  std::copy_n(text.begin(), length, target.begin());
  std::fill(target.begin() + static_cast<std::ptrdiff_t>(length), target.end(), ' ');
  written_ |= RowBit(row);
}

bool Document::RowIsBlank(int row) const {
  const auto& r = rows_[row];
  return std::all_of(r.begin(), r.end(), [](char c) { return c == ' '; });
}

}  // namespace tg
