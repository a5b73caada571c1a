// The screen-file reader on arbitrary contents, fed in arbitrary pieces: the
// result is always 24 rows of exactly 80 characters, the same whatever the
// pieces, and the same as a plain reading of the rules byte by byte (or by
// position, for a file in the saved format).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/ScreenFile.h"
#include "support/FuzzInput.h"

namespace {

using tg::test::Require;

// A file in the saved format: 1,968 bytes, CR LF as bytes 81 and 82 of
// every line.
bool InSavedFormat(std::string_view bytes) {
  if (bytes.size() != 24 * 82) return false;
  for (std::size_t line = 0; line < 24; ++line) {
    if (bytes.substr(line * 82 + 80, 2) != "\r\n") return false;
  }
  return true;
}

// The reading rules, written as plainly as they read.
tg::ScreenRowsText ReadPlainly(std::string_view bytes) {
  tg::ScreenRowsText rows;
  if (InSavedFormat(bytes)) {  // read by position
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = bytes.substr(r * 82, 80);
    return rows;
  }
  std::vector<std::string> lines;
  std::string line;
  bool any = false;            // the line being read has begun
  bool afterLineEnd = false;   // the last byte kept was a carriage return ending a line
  bool afterLineFeed = false;  // the last byte kept was a line feed inside the line
  for (const char c : bytes) {
    if (c == 26) break;  // Ctrl+Z ends the file
    if (c == 0) continue;
    if (c == 13 && !afterLineFeed) {
      lines.push_back(line);
      line.clear();
      any = false;
      afterLineEnd = true;
      continue;
    }
    if (c == 10 && afterLineEnd) {
      afterLineEnd = false;
      continue;
    }
    line += c;
    any = true;
    afterLineEnd = false;
    afterLineFeed = c == 10;
  }
  if (any) lines.push_back(line);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    rows[r] = r < lines.size() ? lines[r].substr(0, 80) : "";
    rows[r].resize(80, ' ');
  }
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tg::test::ChunkedInput input;
  if (!tg::test::ChunkedInput::Read(data, size, input)) return 0;
  const std::string_view bytes = input.bytes;

  tg::ScreenFileReader whole;
  whole.Feed(bytes);
  const tg::ScreenRowsText rows = whole.Finish();
  for (const std::string& row : rows) Require(row.size() == 80, "a row not 80 long");

  tg::ScreenFileReader pieces;
  for (const std::string_view piece : input.Pieces()) {
    if (pieces.done()) break;
    pieces.Feed(piece);
  }
  Require(pieces.Finish() == rows, "the pieces changed the rows");
  Require(ReadPlainly(bytes) == rows, "the rows differ from the reading rules");
  return 0;
}
