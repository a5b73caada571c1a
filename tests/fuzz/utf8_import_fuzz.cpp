// The UTF-8 text reader on arbitrary bytes, fed in arbitrary pieces, from a
// window anywhere near the start: the result is always 24 rows of exactly 80
// characters, the same whatever the pieces, and the same as a plain reading
// that first decodes the whole text, splits it into lines and then lays out
// each line of the window at once.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/UnicodeData.h"
#include "convert/Utf8Import.h"
#include "files/ScreenFile.h"
#include "screenkit/Cp437.h"
#include "screenkit/NearestShape.h"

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
    // The smallest code point each length may carry, so overlong forms stop decoding: C0 80 gives
    // 0, below 0x80.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!continued || ch < least[ones] || ch > 0x10FFFF || (ch >= 0xD800 && ch < 0xE000)) break;
    chars.push_back(ch);
    i += ones;
  }
  valid = i == bytes.size();
  return chars;
}

using Became = tg::CharacterNote::Became;
using Cells = tg::UnicodeData::Cells;

// A straightforward reference reading: decode everything, split into lines, then lay out each line
// against the window, filling the same result the reader produces.
class PlainReading {
 public:
  PlainReading(const tg::UnicodeData& unicode, tg::TextImportOptions options)
      : unicode_(unicode), options_(options) {
    for (std::string& row : text_.rows) row.assign(80, ' ');
  }

  tg::ImportedText Read(std::string_view bytes) {
    bool valid = true;
    std::vector<char32_t> chars = Decode(bytes, valid);
    // NULs are removed before the BOM test, so a NUL ahead of U+FEFF does not keep the BOM; only a
    // leading one is removed.
    std::erase(chars, U'\0');  // as if it were not there
    if (!chars.empty() && chars[0] == 0xFEFF) chars.erase(chars.begin());
    bool ended = false;  // by U+001A, before any broken byte
    // U+001A cuts the text; ended then keeps a broken byte after it from being reported.
    if (const auto end = std::find(chars.begin(), chars.end(), U'\x1A'); end != chars.end()) {
      chars.erase(end, chars.end());
      ended = true;
    }
    std::vector<std::u32string> lines(1);
    for (std::size_t i = 0; i < chars.size(); ++i) {
      // CR LF makes one break and each lone CR or LF its own: "a\r\n\nb" gives "a", "" and "b";
      // lines starts with one, so empty text still has a line.
      if (chars[i] == U'\n' && i > 0 && chars[i - 1] == U'\r') continue;
      if (chars[i] == U'\r' || chars[i] == U'\n') {
        lines.emplace_back();
      } else {
        lines.back().push_back(chars[i]);
      }
    }
    int lastColumn = 0;
    for (std::size_t l = 0; l < lines.size() && !text_.stopped; ++l) {
      lastColumn = Line(static_cast<int>(l), lines[l]);
    }
    if (!valid && !ended && !text_.stopped) {
      // The invalid position follows the last line, 1-based: lines.size() is its number and
      // lastColumn + 1 the column after its text.
      text_.invalid = tg::TextPosition{static_cast<int>(lines.size()), lastColumn + 1};
    }
    return text_;
  }

 private:
  // A run of code points laid out together: its 0-based start column and the cells it takes, 0
  // meaning it is only noted as dropped.
  struct Cluster {
    std::u32string text;
    int column, cells;
  };

  // Lays out line `l` and returns the column after it.
  int Line(int l, const std::u32string& line) {
    const int row = l - (options_.from.line - 1);
    std::vector<Cluster> clusters;
    int column = 0;
    bool afterJoiner = false, canJoin = false;
    for (const char32_t ch : line) {
      const bool joinsAfterJoiner = afterJoiner && canJoin;
      afterJoiner = false;
      if (ch == U'\t') {
        // A tab jumps to the next multiple of 8, column 3 to 8, and nothing joins across it.
        column = (column / 8 + 1) * 8;
        canJoin = false;
        continue;
      }
      if (ch < 0x20 || ch == 0x7F) {
        clusters.push_back({std::u32string(1, ch), column++, 1});
        canJoin = false;
        continue;
      }
      const Cells cells = ch < 0x7F ? Cells::kOne : unicode_.CellsOf(ch);
      // After U+200D the next character joins the previous cluster even if it would take cells,
      // provided that cluster could be joined.
      afterJoiner = ch == 0x200D;
      if (cells == Cells::kJoins || joinsAfterJoiner) {
        if (canJoin) {
          // A cluster keeps at most 16 code points; further joining characters are skipped without
          // a note.
          if (clusters.back().text.size() < 16) clusters.back().text.push_back(ch);
        } else {
          // With nothing to join, as at the start of a line or after a tab, the joiner becomes a
          // zero-cell cluster, noted as dropped if in view.
          clusters.push_back({std::u32string(1, ch), column, 0});  // dropped
        }
        continue;
      }
      if (cells == Cells::kNone) {
        clusters.push_back({std::u32string(1, ch), column, 0});
        canJoin = false;
        continue;
      }
      const int width = cells == Cells::kTwo ? 2 : 1;
      clusters.push_back({std::u32string(1, ch), column, width});
      column += width;
      canJoin = true;
    }
    // Lines above the window are skipped; lines below with any visible non-space cluster set the
    // first and last such line, 1-based, 0 meaning none yet.
    if (row < 0 || row >= 24) {
      const bool something = std::any_of(clusters.begin(), clusters.end(), [](const Cluster& c) {
        return c.cells > 0 && c.text != U" ";
      });
      if (row >= 24 && something) {
        if (text_.leftOut.firstLineBelow == 0) text_.leftOut.firstLineBelow = l + 1;
        text_.leftOut.lastLineBelow = l + 1;
      }
      return column;
    }
    const int left = options_.from.column - 1;
    for (const Cluster& c : clusters) {
      // A visible cluster ending past the right edge marks its line as cut even when shown: with
      // left 0, a two-cell character at column 79 ends at 81 yet fills screen column 80.
      if (c.column + c.cells > left + 80 && c.text != U" " && c.cells > 0) {
        auto& out = text_.leftOut;
        if (out.linesCut.empty() || out.linesCut.back() != l + 1) out.linesCut.push_back(l + 1);
        out.lastColumnRight = std::max(out.lastColumnRight, c.column + c.cells);
      }
      if (c.column < left || c.column >= left + 80) continue;
      if (c.cells == 0) {
        if (!Note(c.text, Became::kDropped, std::nullopt, {l + 1, c.column + 1})) return column;
        continue;
      }
      std::optional<std::uint8_t> code;
      bool nearest = false;
      std::u32string shown = c.text;
      if (shown.size() == 1 && (shown[0] < 0x80)) {
        code = static_cast<std::uint8_t>(shown[0]);
      } else {
        shown = unicode_.Composed(c.text);
        // Variation selectors are stripped after composing; if nothing is left, the cluster's own
        // text is used.
        std::erase_if(shown, [](char32_t s) {
          return (s >= 0xFE00 && s <= 0xFE0F) || (s >= 0xE0100 && s <= 0xE01EF);
        });
        if (shown.empty()) shown = c.text;
        if (shown.size() == 1) code = tg::cp437::FromUnicode(shown[0]);
        // Without an exact code page form, the first code point's nearest shape is tried; failing
        // that, the cell gets a blank (32) and a blank note.
        if (!code) nearest = (code = tg::cp437::NearestCode(shown[0])).has_value();
      }
      const int screenColumn = c.column - left + 1;
      bool go = true;
      if (!code) {
        go = Note(shown, Became::kBlank, code, {l + 1, c.column + 1});
        code = 32;
      } else if (nearest) {
        go = Note(shown, Became::kNearest, code, {l + 1, c.column + 1});
      }
      // In strict mode the first note stops the line here, and text_.stopped then stops Read.
      if (!go) return column;
      text_.rows[row][screenColumn - 1] = static_cast<char>(*code);
    }
    return column;
  }

  // Whether to go on.
  bool Note(const std::u32string& text, Became became, std::optional<std::uint8_t> code,
            tg::TextPosition at) {
    // Notes are merged by text and outcome: the first occurrence keeps its position, later ones
    // only raise the count.
    const auto key = std::make_pair(text, became);
    if (!seen_.count(key)) {
      seen_[key] = text_.notes.size();
      text_.notes.push_back({text, became, code, 0, at});
    }
    ++text_.notes[seen_[key]].count;
    text_.stopped = options_.strict;
    return !options_.strict;
  }

  const tg::UnicodeData& unicode_;
  tg::TextImportOptions options_;
  tg::ImportedText text_;
  std::map<std::pair<std::u32string, Became>, std::size_t> seen_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const tg::UnicodeData* unicode = tg::UnicodeData::Get();
  Require(unicode != nullptr, "no Unicode data");
  const unsigned chunking = data[0];
  tg::TextImportOptions options;
  options.strict = (chunking & 0x80) != 0;
  options.from = {1 + (data[1] & 3), 1 + (data[1] >> 2) % 16};
  const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);

  tg::Utf8TextReader whole(*unicode, options);
  whole.Feed(bytes);
  const tg::ImportedText text = whole.Finish();
  for (const std::string& row : text.rows) Require(row.size() == 80, "a row not 80 long");
  Require(!options.strict || text.notes.size() <= 1, "strict reading went past a character");

  tg::Utf8TextReader pieces(*unicode, options);
  for (std::size_t at = 0, step = 0; at < bytes.size() && !pieces.done(); ++step) {
    const std::size_t length = 1 + ((chunking >> (step % 7)) & 7) * (step % 3);
    pieces.Feed(bytes.substr(at, length));
    at += length;
  }
  const tg::ImportedText pieced = pieces.Finish();
  Require(pieced.rows == text.rows && pieced.notes == text.notes &&
              pieced.invalid == text.invalid && pieced.leftOut == text.leftOut,
          "the pieces changed the result");

  const tg::ImportedText plain = PlainReading(*unicode, options).Read(bytes);
  Require(plain.rows == text.rows, "the rows differ from the plain reading");
  Require(plain.notes == text.notes, "the notes differ");
  Require(plain.invalid == text.invalid, "the invalid position differs");
  Require(plain.leftOut == text.leftOut, "what was left out differs");
  return 0;
}
