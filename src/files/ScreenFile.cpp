#include "files/ScreenFile.h"

#include <algorithm>
#include <array>
#include <istream>
#include <vector>

#include "screenkit/ControlCodes.h"

namespace tg {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

// The bytes that can end a line or the file, or that are dropped.
constexpr std::array<bool, 256> kSignificant = [] {
  std::array<bool, 256> table{};
  for (const std::uint8_t c :
       {ascii::kReturn, ascii::kLineFeed, std::uint8_t{0}, ascii::kEndOfFile}) {
    table[c] = true;
  }
  return table;
}();

// The first byte of `bytes` from `from` on that is significant, or the end.
std::size_t NextSignificant(std::string_view bytes, std::size_t from) {
  while (from < bytes.size() && !kSignificant[static_cast<unsigned char>(bytes[from])]) ++from;
  return from;
}

}  // namespace

std::string FormatScreenFile(const Document& doc) {
  std::string bytes;
  bytes.reserve(kSavedScreenFileBytes);
  for (int row = 1; row <= Document::kRows; ++row) {
    bytes.append(doc.Row(row));
    bytes.append("\r\n");
  }
  return bytes;
}

ScreenFileReader::ScreenFileReader() {
  for (std::string& row : rows_) row.assign(Document::kCols, ' ');
}

void ScreenFileReader::EndLine() {
  ++line_;
  length_ = 0;
  if (line_ == rows_.size()) done_ = true;
}

void ScreenFileReader::Feed(std::string_view bytes) {
  if (maybeSaved_) FeedSaved(bytes);
  if (!done_) FeedRules(bytes);
}

void ScreenFileReader::FeedSaved(std::string_view bytes) {
  constexpr std::size_t kLine = Document::kCols + 2;
  for (const char c : bytes) {
    if (savedLength_ == saved_.size()) {  // a byte more than a saved screen has
      maybeSaved_ = false;
      return;
    }
    const std::size_t column = savedLength_ % kLine;
    if ((column == kLine - 2 && c != ascii::kReturn) ||
        (column == kLine - 1 && c != ascii::kLineFeed)) {
      maybeSaved_ = false;
      return;
    }
    saved_[savedLength_++] = c;
  }
}

void ScreenFileReader::FeedRules(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size() && !done_; ++i) {
    const char c = bytes[i];
    if (c == '\0') continue;
    if (c == ascii::kEndOfFile) {
      done_ = true;
      return;
    }
    const bool lineFeedAfterEnd = c == ascii::kLineFeed && afterLineEnd_;
    const bool endsLine = c == ascii::kReturn && !afterLineFeed_;
    afterLineEnd_ = endsLine;
    afterLineFeed_ = c == ascii::kLineFeed && !lineFeedAfterEnd;
    if (lineFeedAfterEnd) continue;
    if (endsLine) {
      EndLine();
      continue;
    }
    if (length_ < Document::kCols) {
      rows_[line_][length_++] = c;
      continue;
    }
    // The row is full: the rest of the line only matters for where it ends.
    // Skip ahead to the next byte that could end the line or the file.
    const std::size_t stop = NextSignificant(bytes, i + 1);
    if (stop > i + 1) {
      afterLineFeed_ = false;  // the last byte skipped is an ordinary one
      i = stop - 1;
    }
  }
}

ScreenRowsText ScreenFileReader::Finish() const {
  if (!maybeSaved_ || savedLength_ != saved_.size()) return rows_;
  ScreenRowsText rows;
  const std::string_view saved(saved_.data(), saved_.size());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    rows[row] = saved.substr(row * (Document::kCols + 2), Document::kCols);
  }
  return rows;
}

ScreenRowsText ReadScreenRows(std::istream& in, std::size_t maxBytes) {
  ScreenFileReader reader;
  std::vector<char> buffer(kChunk);
  std::size_t total = 0;
  while (!reader.done() && total < maxBytes && in) {
    const std::size_t want = std::min(kChunk, maxBytes - total);
    in.read(buffer.data(), static_cast<std::streamsize>(want));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got == 0) break;
    total += got;
    reader.Feed(std::string_view(buffer.data(), got));
  }
  return reader.Finish();
}

}  // namespace tg
