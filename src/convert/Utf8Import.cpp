#include "convert/Utf8Import.h"

#include "core/Document.h"
#include "screenkit/Cp437.h"
#include "screenkit/Utf8.h"

namespace tg {
namespace {

constexpr char32_t kLineFeed = 0x0A;
constexpr char32_t kCarriageReturn = 0x0D;
constexpr char32_t kEndOfFile = 0x1A;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kByteOrderMark = 0xFEFF;
constexpr std::uint8_t kBlank = 32;

// The code page 437 code for `ch`, which is none of the line ends, U+0000 or
// U+001A.
std::optional<std::uint8_t> CodeFor(char32_t ch) {
  if (ch < 0x20 || ch == kDelete) return static_cast<std::uint8_t>(ch);
  return cp437::FromUnicode(ch);
}

}  // namespace

Utf8TextReader::Utf8TextReader(bool stopAtRefused) : stopAtRefused_(stopAtRefused) {
  for (std::string& row : text_.rows) row.assign(Document::kCols, ' ');
}

void Utf8TextReader::Feed(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size() && !done_; ++i) {
    Step(static_cast<std::uint8_t>(bytes[i]));
  }
}

ImportedText Utf8TextReader::Finish() const {
  ImportedText text = text_;
  if (!done_ && remaining_ > 0) text.invalid = Here();  // cut off by the end
  return text;
}

TextPosition Utf8TextReader::Here() const {
  return {line_ + 1, column_ + 1};
}

void Utf8TextReader::Invalid() {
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
  if (afterCarriageReturn && ch == kLineFeed) return;  // the second half of CR LF
  switch (ch) {
    case kEndOfFile:
      done_ = true;
      return;
    case kCarriageReturn:
      afterCarriageReturn_ = true;
      EndLine();
      return;
    case kLineFeed:
      EndLine();
      return;
    default:
      break;
  }
  const std::optional<std::uint8_t> code = CodeFor(ch);
  const int column = column_ + 1;
  if (code && ScreenFileKeeps(*code, column)) {
    Put(*code);
    return;
  }
  if (column > Document::kCols) {  // cut off with the rest of the line anyway
    ++column_;
    return;
  }
  text_.refused.push_back({Here(), ch, code});
  Put(kBlank);
  if (stopAtRefused_) done_ = true;
}

void Utf8TextReader::Put(std::uint8_t code) {
  if (column_ < Document::kCols) text_.rows[line_][column_] = static_cast<char>(code);
  ++column_;
}

void Utf8TextReader::EndLine() {
  ++line_;
  column_ = 0;
  if (line_ == Document::kRows) done_ = true;
}

ImportedText ReadUtf8Text(std::string_view bytes, bool stopAtRefused) {
  Utf8TextReader reader(stopAtRefused);
  reader.Feed(bytes);
  return reader.Finish();
}

}  // namespace tg
