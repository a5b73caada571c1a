/*
 * Reads typed answers as one text item or as one 16-bit whole number. Both first skip leading
 * blanks, tabs and line feeds but trim only trailing blanks. Both refuse an answer in which the
 * first comma after the item is followed by more than blanks, while a lone trailing comma is
 * allowed. The number parser builds the integer part with a clamped accumulator, sorts the
 * fraction into below, exactly or above a half, and only then rounds and checks the range.
 */
#include "core/AnswerParsing.h"

#include <cstddef>

namespace tg {
namespace {

bool IsLeadingSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

std::string_view SkipLeadingSpace(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsLeadingSpace(text[i])) ++i;
  return text.substr(i);
}

std::string_view TrimTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Whether `rest` (what follows an item) is a comma with more text after it.
bool CommaWithMoreText(std::string_view rest) {
  const std::size_t comma = rest.find(',');
  if (comma == std::string_view::npos) return false;
  return !TrimTrailingBlanks(SkipLeadingSpace(rest.substr(comma + 1))).empty();
}

}  // namespace

std::optional<std::string> ParseTextItem(std::string_view line) {
  const std::string_view text = SkipLeadingSpace(line);
  if (!text.empty() && text.front() == '"') {
    const std::string_view inner = text.substr(1);
    const std::size_t close = inner.find('"');
    // An unclosed quote takes the rest of the line as it is, trailing blanks included.
    if (close == std::string_view::npos) return std::string(inner);
    // Text after the closing quote is ignored unless a comma with more text follows: "ab" x gives
    // ab, but "ab", y gives nothing.
    if (CommaWithMoreText(inner.substr(close + 1))) return std::nullopt;
    return std::string(inner.substr(0, close));
  }
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::string(TrimTrailingBlanks(text));
  if (CommaWithMoreText(text.substr(comma))) return std::nullopt;
  return std::string(TrimTrailingBlanks(text.substr(0, comma)));
}

std::optional<std::int16_t> ParseWholeNumber(std::string_view line) {
  std::string_view text = SkipLeadingSpace(line);
  if (const std::size_t comma = text.find(','); comma != std::string_view::npos) {
    if (CommaWithMoreText(text.substr(comma))) return std::nullopt;
    text = text.substr(0, comma);
  }
  text = TrimTrailingBlanks(text);
  if (text.empty()) return 0;

  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Digits before the point build the value; any beyond 32768 make it too
  // big whatever follows, so the value stays small.
  constexpr long kLimit = 32769;
  long whole = 0;
  std::size_t i = 0;
  bool anyDigit = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    anyDigit = true;
    whole = whole * 10 + (text[i] - '0');
    // Clamping at 32769 rather than 32768 keeps every clamped value out of range for both signs;
    // otherwise -327680 would pass as -32768.
    if (whole > kLimit) whole = kLimit;
  }
  // The fraction decides the rounding: below a half, exactly a half, or above.
  int fraction = 0;  // -1 below a half, 0 none or exactly a half, 1 above
  bool half = false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    const std::size_t first = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) anyDigit = true;
    const std::string_view digits = text.substr(first, i - first);
    if (!digits.empty()) {
      // .50 is a half because its last non-zero digit is the first; .51 and .6 are above a half;
      // .49 and .05 are below.
      const std::size_t lastNonZero = digits.find_last_not_of('0');
      if (lastNonZero == std::string_view::npos) {
        fraction = 0;  // .000
      } else if (digits[0] < '5') {
        fraction = -1;
      } else if (digits[0] > '5' || lastNonZero > 0) {
        fraction = 1;
      } else {
        half = true;
      }
    }
  }
  // A sign or a point alone has no digit, and any other character left over, as in 1e3, makes the
  // answer unreadable.
  if (!anyDigit || i != text.size()) return std::nullopt;
  // 2.5 stays 2 and 3.5 becomes 4; 32767.5 becomes 32768 and is refused below.
  if (fraction > 0 || (half && whole % 2 == 1)) ++whole;
  if (whole > kLimit) whole = kLimit;
  const long value = negative ? -whole : whole;
  if (value < -32768 || value > 32767) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

}  // namespace tg
