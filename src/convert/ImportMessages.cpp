/*
 * Turns an import's notes and left-out report into the lines it prints on standard error.
 * DescribeNotes builds one line per CharacterNote: where the character first stood, a glyph a
 * terminal can show (Glyph), the code points with their Unicode names (CodePoints), outside strict
 * mode how often it occurred, and Became's account of what it turned into. DescribeLeftOut writes
 * at most two lines, one for rows below and one for columns right of the 80 by 24 cells taken. It
 * uses NumberRuns to shorten the list of cut lines. Names and cell widths all come from the
 * UnicodeData passed in.
 */
#include "convert/ImportMessages.h"

#include <cinttypes>
#include <cstdio>

#include "core/Document.h"
#include "screenkit/Cp437.h"

namespace tg {
namespace {

constexpr char32_t kDottedCircle = 0x25CC;  // what a mark is shown on, alone

// Code points below 0x10000 are handed to cp437::AppendCodePoint. Higher ones are written here as
// four UTF-8 bytes: a 0xF0 lead holding the top three bits, then three continuation bytes of six
// bits each. For example, U+1F600 gives F0 9F 98 80.
std::string Utf8Of(std::u32string_view text) {
  std::string out;
  for (const char32_t ch : text) {
    if (ch < 0x10000) {
      cp437::AppendCodePoint(ch, out);
      continue;
    }
    out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
  return out;
}

// The character as a terminal can show it on its own: a mark on a dotted
// circle; nothing for what takes no cell or is a control.
std::string Glyph(std::u32string_view text, const UnicodeData& unicode) {
  using Cells = UnicodeData::Cells;
  // Precondition: `text` is not empty. Only its first code point decides how the whole is shown.
  const char32_t first = text[0];
  // The C1 control range 0x80 to 0x9F is printed as nothing, whatever the width lookup would say.
  if (first >= 0x80 && first < 0xA0) return "";
  switch (unicode.CellsOf(first)) {
    case Cells::kNone:
      return "";
    case Cells::kJoins:
      // A joining mark is put after the dotted circle so that it has something to sit on and does
      // not attach to the text before it in the message.
      return Utf8Of(std::u32string(1, kDottedCircle) + std::u32string(text));
    default:
      return Utf8Of(text);
  }
}

// Points are joined by spaces and names by " + ", and the two lists are then separated by one
// space. For example, e with a combining acute gives "U+0065 U+0301" followed by both names joined
// with " + ". "%04" pads to at least four hex digits, and 16 bytes hold "U+" and eight of them.
std::string CodePoints(std::u32string_view text, const UnicodeData& unicode) {
  std::string points, names;
  for (const char32_t ch : text) {
    char point[16];
    std::snprintf(point, sizeof point, "U+%04" PRIX32, static_cast<std::uint32_t>(ch));
    points += (points.empty() ? "" : " ") + std::string(point);
    names += (names.empty() ? "" : " + ") + unicode.NameOf(ch);
  }
  return points + " " + names;
}

// Yields the code's glyph and then its decimal value, as in "═ (205)".
std::string CodeShown(std::uint8_t code) {
  std::string shown;
  cp437::AppendUtf8(code, shown);
  return shown + " (" + std::to_string(code) + ")";
}

// `note.code` is dereferenced only for kNearest, so a nearest note must carry a code. In strict
// mode every ending is "; nothing written". Otherwise blank and dropped notes say what happened,
// and "drawn as" already says it for nearest.
std::string Became(const CharacterNote& note, const UnicodeData& unicode, bool strict) {
  using B = CharacterNote::Became;
  std::string what;
  switch (note.became) {
    case B::kNearest:
      what = strict ? "no code page 437 form (" + CodeShown(*note.code) + " is nearest)"
                    : "drawn as " + CodeShown(*note.code);
      break;
    case B::kBlank:
      what = "no code page 437 shape comes near";
      break;
    case B::kDropped:
      // The first code point's cell class tells a lone mark apart from a character that takes no
      // column.
      what = unicode.CellsOf(note.text[0]) == UnicodeData::Cells::kJoins
                 ? "a mark with nothing to join"
                 : "takes no column";
      break;
  }
  if (strict) return what + "; nothing written";
  if (note.became == B::kBlank) return what + "; left blank";
  if (note.became == B::kDropped) return what + "; dropped";
  return what;
}

}  // namespace

std::vector<std::string> DescribeNotes(std::string_view file,
                                       const std::vector<CharacterNote>& notes,
                                       const UnicodeData& unicode, bool strict) {
  std::vector<std::string> lines;
  for (const CharacterNote& note : notes) {
    std::string line = std::string(file) + ":" + std::to_string(note.first.line) + ":" +
                       std::to_string(note.first.column) + ": ";
    const std::string glyph = Glyph(note.text, unicode);
    if (!glyph.empty()) line += glyph + " ";
    line += CodePoints(note.text, unicode);
    // The count is left out in strict mode because only the one character that stopped the import
    // is reported.
    if (!strict) line += note.count == 1 ? ", once" : ", " + std::to_string(note.count) + " times";
    lines.push_back(line + ": " + Became(note, unicode, strict));
  }
  return lines;
}

// Each run grows while the next number is one more than the last. For example, 3, 7, 8, 9, 12
// gives the runs "3", "7 to 9" and "12", which are joined as "3, 7 to 9 and 12". An empty list
// gives an empty string.
std::string NumberRuns(const std::vector<int>& numbers) {
  std::vector<std::string> runs;
  for (std::size_t i = 0; i < numbers.size();) {
    std::size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    runs.push_back(j == i ? std::to_string(numbers[i])
                          : std::to_string(numbers[i]) + " to " + std::to_string(numbers[j]));
    i = j + 1;
  }
  std::string text;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    // The last run is joined with " and " and the earlier ones with ", ".
    if (i > 0) text += i + 1 == runs.size() ? " and " : ", ";
    text += runs[i];
  }
  return text;
}

std::vector<std::string> DescribeLeftOut(std::string_view file, const LeftOut& leftOut,
                                         std::string_view unit, TextPosition from) {
  std::vector<std::string> lines;
  const std::string start = "tessellographer: " + std::string(file) + ": ";
  const std::string plural(unit);
  // The singular is `unit` without its last character, so "lines" becomes "line".
  const std::string one = plural.substr(0, plural.size() - 1);
  const auto verbs = [](bool several) {
    return several ? std::pair<std::string, std::string>{" are ", " and were left out"}
                   : std::pair<std::string, std::string>{" is ", " and was left out"};
  };
  constexpr std::string_view kOthers = "; --from takes others";
  // A firstLineBelow of 0 means nothing stands below the rows taken.
  if (leftOut.firstLineBelow > 0) {
    const bool several = leftOut.firstLineBelow != leftOut.lastLineBelow;
    const std::string which = several ? plural + " " + std::to_string(leftOut.firstLineBelow) +
                                            " to " + std::to_string(leftOut.lastLineBelow)
                                      : one + " " + std::to_string(leftOut.firstLineBelow);
    const auto [is, was] = verbs(several);
    lines.push_back(start + which + is + "below the 24 " + plural + " taken (from " + one + " " +
                    std::to_string(from.line) + ")" + was + std::string(kOthers));
  }
  if (!leftOut.linesCut.empty()) {
    // The first column cut is the one just past the 80 taken. For example, from column 1 it is 81,
    // and a lastColumnRight of 85 reads "columns 81 to 85".
    const int firstRight = from.column + Document::kCols;
    // The verb agrees with the number of columns. Whether "line" or "lines" is used follows the
    // number of cut lines.
    const bool several = leftOut.lastColumnRight != firstRight;
    const std::string columns = several ? "columns " + std::to_string(firstRight) + " to " +
                                              std::to_string(leftOut.lastColumnRight)
                                        : "column " + std::to_string(firstRight);
    const std::string where =
        (leftOut.linesCut.size() == 1 ? one : plural) + " " + NumberRuns(leftOut.linesCut);
    const auto [is, was] = verbs(several);
    lines.push_back(start + columns + " of " + where + is +
                    "right of the 80 columns taken (from column " + std::to_string(from.column) +
                    ")" + was + std::string(kOthers));
  }
  return lines;
}

}  // namespace tg
