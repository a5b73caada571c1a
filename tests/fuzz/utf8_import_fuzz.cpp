// The UTF-8 text reader on arbitrary bytes, fed in arbitrary pieces: the
// result is always 24 rows of exactly 80 characters, the same whatever the
// pieces, and the same as a plain reading that first decodes the whole text
// and then lays its characters out line by line.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/Utf8Import.h"
#include "screenkit/Cp437.h"

namespace {

void Require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "utf8 import fault: %s\n", what);
    std::abort();
  }
}

// The characters of `bytes` up to the first that is not UTF-8; `valid` says
// whether the bytes were UTF-8 to the end.
std::vector<char32_t> Decode(std::string_view bytes, bool& valid) {
  std::vector<char32_t> chars;
  valid = true;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    int ones = 0;
    while (ones < 8 && (lead & (0x80 >> ones)) != 0) ++ones;
    if (ones == 0) {
      chars.push_back(lead);
      ++i;
      continue;
    }
    // A lead byte has two to four leading ones, then continuation bytes.
    if (ones == 1 || ones > 4 || i + ones > bytes.size()) break;
    char32_t ch = lead & (0xFF >> (ones + 1));
    bool continued = true;
    for (int k = 1; k < ones; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      continued = continued && (next >> 6) == 2;
      ch = (ch << 6) | (next & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!continued || ch < least[ones] || ch > 0x10FFFF || (ch >= 0xD800 && ch < 0xE000)) break;
    chars.push_back(ch);
    i += ones;
  }
  valid = i == bytes.size();
  return chars;
}

tg::ImportedText ReadPlainly(std::string_view bytes, bool strict) {
  bool valid = true;
  std::vector<char32_t> chars = Decode(bytes, valid);
  std::erase(chars, U'\0');  // as if it were not there
  std::vector<std::string> lines(1);
  tg::ImportedText text;
  std::size_t column = 0;  // characters in the current line
  bool stopped = false;
  for (std::size_t i = 0; i < chars.size() && !stopped; ++i) {
    const char32_t ch = chars[i];
    if (i == 0 && ch == 0xFEFF) continue;
    if (ch == U'\n' && i > 0 && chars[i - 1] == U'\r') continue;
    if (ch == 0x1A) {
      stopped = true;
      break;
    }
    if (ch == U'\r' || ch == U'\n') {
      if (lines.size() == 24) {
        stopped = true;
        break;
      }
      lines.emplace_back();
      column = 0;
      continue;
    }
    std::optional<std::uint8_t> code;
    if (ch < 0x20 || ch == 0x7F) code = static_cast<std::uint8_t>(ch);
    if (!code) code = tg::cp437::FromUnicode(ch);
    ++column;
    // A screen file loses a 13 (a line end), a 26 (the end of the file) and
    // a 10 just before its line end.
    const bool kept = code && *code != 13 && *code != 26 && !(*code == 10 && column == 80);
    if (!kept && column <= 80) {
      text.refused.push_back(
          {{static_cast<int>(lines.size()), static_cast<int>(column)}, ch, code});
      stopped = strict;
    }
    lines.back().push_back(static_cast<char>(kept ? *code : ' '));
  }
  if (!valid && !stopped) {
    text.invalid = tg::TextPosition{static_cast<int>(lines.size()), static_cast<int>(column) + 1};
  }
  for (std::size_t r = 0; r < text.rows.size(); ++r) {
    text.rows[r] = r < lines.size() ? lines[r].substr(0, 80) : "";
    text.rows[r].resize(80, ' ');
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned chunking = data[0];
  const bool strict = (chunking & 0x80) != 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  tg::Utf8TextReader whole(strict);
  whole.Feed(bytes);
  const tg::ImportedText text = whole.Finish();
  for (const std::string& row : text.rows) Require(row.size() == 80, "a row not 80 long");
  Require(!strict || text.refused.size() <= 1, "strict reading went past a character");

  tg::Utf8TextReader pieces(strict);
  for (std::size_t at = 0, step = 0; at < bytes.size() && !pieces.done(); ++step) {
    const std::size_t length = 1 + ((chunking >> (step % 7)) & 7) * (step % 3);
    pieces.Feed(bytes.substr(at, length));
    at += length;
  }
  const tg::ImportedText pieced = pieces.Finish();
  Require(
      pieced.rows == text.rows && pieced.refused == text.refused && pieced.invalid == text.invalid,
      "the pieces changed the result");

  const tg::ImportedText plain = ReadPlainly(bytes, strict);
  Require(plain.rows == text.rows, "the rows differ from the plain reading");
  Require(plain.refused == text.refused, "the refused characters differ");
  Require(plain.invalid == text.invalid, "the invalid position differs");
  return 0;
}
