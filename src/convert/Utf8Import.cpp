#include "convert/Utf8Import.h"

#include <algorithm>

#include "core/Document.h"
#include "screenkit/ControlCodes.h"
#include "screenkit/Cp437.h"
#include "screenkit/NearestShape.h"
#include "screenkit/Utf8.h"

namespace tg {
namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;
constexpr int kTabStop = 8;
// More marks than any writing puts on one letter; the rest are dropped
// with them anyway, and memory stays bounded.
constexpr std::size_t kMostJoined = 16;

bool IsControl(char32_t ch) {
  return ch < 0x20 || ch == ascii::kDelete;
}

// Variation selectors choose how a character is drawn, not which it is.
bool IsSelector(char32_t ch) {
  return (ch >= 0xFE00 && ch <= 0xFE0F) || (ch >= 0xE0100 && ch <= 0xE01EF);
}

}  // namespace

bool ImportedText::Blanked() const {
  return std::any_of(notes.begin(), notes.end(), [](const CharacterNote& note) {
    return note.became == CharacterNote::Became::kBlank;
  });
}

Utf8TextReader::Utf8TextReader(const UnicodeData& unicode, TextImportOptions options)
    : unicode_(&unicode), options_(options) {
  for (std::string& row : text_.rows) row.assign(Document::kCols, ' ');
}

void Utf8TextReader::Feed(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size() && !done_; ++i) {
    Step(static_cast<std::uint8_t>(bytes[i]));
  }
}

ImportedText Utf8TextReader::Finish() const {
  Utf8TextReader end = *this;
  if (!end.done_) {
    if (end.remaining_ > 0) {
      end.Invalid();  // cut off by the end
    } else {
      end.Close();
    }
  }
  return end.text_;
}

TextPosition Utf8TextReader::Here() const {
  return {line_ + 1, column_ + 1};
}

int Utf8TextReader::WindowRow() const {
  const int row = line_ - (options_.from.line - 1);
  return row >= 0 && row < Document::kRows ? row : -1;
}

void Utf8TextReader::Invalid() {
  Close();
  if (done_) return;  // the strict reading stopped at the character before
  text_.invalid = Here();
  done_ = true;
}

void Utf8TextReader::Step(std::uint8_t byte) {
  if (remaining_ == 0) {
    if (byte < 0x80) {
      Character(byte);
      return;
    }
    const std::optional<utf8::Lead> lead = utf8::LeadOf(byte);
    if (!lead) {
      Invalid();  // a continuation byte, or a byte that never starts a character
      return;
    }
    remaining_ = lead->continuation;
    codepoint_ = lead->bits;
    leastCodepoint_ = lead->least;
    return;
  }
  if (!utf8::IsContinuation(byte)) {
    Invalid();
    return;
  }
  codepoint_ = utf8::Continue(codepoint_, byte);
  if (--remaining_ > 0) return;
  if (!utf8::IsCharacter(codepoint_, leastCodepoint_)) {
    Invalid();
    return;
  }
  Character(codepoint_);
}

void Utf8TextReader::Character(char32_t ch) {
  if (ch == 0) return;  // dropped wherever it is, as if it were not there
  const bool first = atStart_;
  const bool afterCarriageReturn = afterCarriageReturn_;
  atStart_ = false;
  afterCarriageReturn_ = false;
  if (first && ch == kByteOrderMark) return;
  if (afterCarriageReturn && ch == ascii::kLineFeed) return;  // the second half of CR LF
  switch (ch) {
    case ascii::kEndOfFile:
      Close();
      done_ = true;
      return;
    case ascii::kReturn:
      afterCarriageReturn_ = true;
      EndLine();
      return;
    case ascii::kLineFeed:
      EndLine();
      return;
    default:
      Lay(ch);
  }
}

void Utf8TextReader::Lay(char32_t ch) {
  const bool joinsAfterJoiner = afterJoiner_ && open_.has_value();
  afterJoiner_ = false;
  if (IsControl(ch)) {
    Close();
    if (ch == ascii::kTab) {
      column_ = (column_ / kTabStop + 1) * kTabStop;
      return;
    }
    // A control code is drawn as its glyph and takes no marks.
    open_ = Cluster{std::u32string(1, ch), column_, 1};
    column_ += 1;
    Close();
    return;
  }
  using Cells = UnicodeData::Cells;
  const Cells cells = ch < ascii::kDelete ? Cells::kOne : unicode_->CellsOf(ch);
  afterJoiner_ = UnicodeData::IsJoiner(ch);
  if (cells == Cells::kJoins || joinsAfterJoiner) {
    if (!open_) {
      Note(std::u32string(1, ch), CharacterNote::Became::kDropped, std::nullopt, column_);
    } else if (open_->text.size() < kMostJoined) {
      open_->text.push_back(ch);
    }
    return;
  }
  Close();
  if (done_) return;  // the strict reading stopped at the character before
  if (cells == Cells::kNone) {
    Note(std::u32string(1, ch), CharacterNote::Became::kDropped, std::nullopt, column_);
    return;
  }
  const int width = cells == Cells::kTwo ? 2 : 1;
  open_ = Cluster{std::u32string(1, ch), column_, width};
  column_ += width;
}

void Utf8TextReader::Close() {
  if (!open_ || done_) return;
  const Cluster cluster = std::move(*open_);
  open_.reset();
  const int row = WindowRow();
  const bool something = cluster.text != U" ";
  if (row < 0) {
    // Outside the window only whether a line below holds something counts.
    if (line_ >= options_.from.line - 1 + Document::kRows && something) {
      LeftOut& out = text_.leftOut;
      if (out.firstLineBelow == 0) out.firstLineBelow = line_ + 1;
      out.lastLineBelow = line_ + 1;
    }
    return;
  }
  const int left = options_.from.column - 1;
  const int right = left + Document::kCols;
  const int end = cluster.column + cluster.cells;
  if (end > right && something) {
    LeftOut& out = text_.leftOut;
    if (out.linesCut.empty() || out.linesCut.back() != line_ + 1) out.linesCut.push_back(line_ + 1);
    out.lastColumnRight = std::max(out.lastColumnRight, end);
  }
  // Drawn only when its first cell is in the window: a wide character cut
  // by the left edge leaves a blank.
  if (cluster.column < left || cluster.column >= right) return;

  using Became = CharacterNote::Became;
  std::optional<std::uint8_t> code;
  bool nearest = false;
  std::u32string shown = cluster.text;
  const char32_t first = shown[0];
  if (shown.size() == 1 && (first < ascii::kDelete || IsControl(first))) {
    code = static_cast<std::uint8_t>(first);  // ASCII and the control codes are themselves
  } else {
    shown = unicode_->Composed(cluster.text);
    std::erase_if(shown, IsSelector);
    if (shown.empty()) shown = cluster.text;
    if (shown.size() == 1) code = cp437::FromUnicode(shown[0]);
    if (!code) {
      code = cp437::NearestCode(shown[0]);
      nearest = code.has_value();
    }
  }
  const int column = cluster.column - left + 1;
  if (!code) {
    Note(shown, Became::kBlank, code, cluster.column);
    code = ascii::kBlank;
  } else if (nearest) {
    Note(shown, Became::kNearest, code, cluster.column);
  }
  if (done_) return;  // the strict reading stops before it
  text_.rows[row][column - 1] = static_cast<char>(*code);
}

void Utf8TextReader::Note(std::u32string what, CharacterNote::Became became,
                          std::optional<std::uint8_t> code, int column) {
  // Only what lies in the window is drawn, and so worth a word.
  const int left = options_.from.column - 1;
  if (WindowRow() < 0 || column < left || column >= left + Document::kCols) return;
  const auto [it, added] = noted_.try_emplace({what, became}, text_.notes.size());
  if (added) text_.notes.push_back({std::move(what), became, code, 0, {line_ + 1, column + 1}});
  ++text_.notes[it->second].count;
  if (options_.strict) {
    text_.stopped = true;
    done_ = true;
  }
}

void Utf8TextReader::EndLine() {
  Close();
  ++line_;
  column_ = 0;
  afterJoiner_ = false;
}

ImportedText ReadUtf8Text(const UnicodeData& unicode, std::string_view bytes,
                          TextImportOptions options) {
  Utf8TextReader reader(unicode, options);
  reader.Feed(bytes);
  return reader.Finish();
}

}  // namespace tg
