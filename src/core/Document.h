#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tg {

// The painted screen: rows 1 to 24 of exactly 80 code page 437 characters.
// Rows 0 and 25 are always blank; they give the row operations a blank row
// to read above the first row and below the last. The rows are one fixed
// block inside the object, never on the heap, so that a signal handler can
// still read them after a fault (the rescue of FaultRescue).
class Document {
 public:
  static constexpr int kRows = 24;
  static constexpr int kCols = 80;

  Document() { Clear(); }

  void Clear();

  std::uint8_t at(int row, int col) const { return static_cast<std::uint8_t>(rows_[row][col - 1]); }
  void Put(int row, int col, std::uint8_t ch) {
    rows_[row][col - 1] = static_cast<char>(ch);
    written_ |= RowBit(row);
  }

  // Row `row` as 80 bytes.
  std::string_view Row(int row) const { return {rows_[row].data(), kCols}; }
  // Replaces row `row` (1..24) by `text`, cut to 80 characters or padded with blanks.
  void SetRow(int row, std::string_view text);
  bool RowIsBlank(int row) const;

  // The rows written since ForgetWrittenRows(), as RowBit(row) each, whether
  // their characters changed or not: what the undo history compares.
  static constexpr std::uint32_t RowBit(int row) { return std::uint32_t{1} << row; }
  std::uint32_t writtenRows() const { return written_; }
  void ForgetWrittenRows() { written_ = 0; }

  // Equal characters, however they were written.
  bool operator==(const Document& other) const { return rows_ == other.rows_; }

 private:
  std::array<std::array<char, kCols>, kRows + 2> rows_;
  std::uint32_t written_ = 0;
};

}  // namespace tg
