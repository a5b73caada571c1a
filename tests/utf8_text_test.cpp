// The screen as UTF-8 text and back: the export's lines and glyphs, the
// import's reading rules, its layout of the text in columns, what it notes,
// its errors, and the round trip of every code.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "convert/ImportMessages.h"
#include "convert/UnicodeData.h"
#include "convert/Utf8Export.h"
#include "convert/Utf8Import.h"
#include "files/ScreenFile.h"
#include "support/Screens.h"
#include "support/Unicode.h"

namespace tg {

// Lets gtest print a CharacterNote by its code points and fields when a comparison of notes fails;
// gtest finds it because it sits in the same namespace as CharacterNote.
void PrintTo(const CharacterNote& note, std::ostream* os) {
  *os << "{";
  // Code points go out in hex, and std::hex stays on the stream until the std::dec that opens the
  // next statement, so the code, count, line and column print in decimal.
  for (const char32_t ch : note.text) *os << "U+" << std::hex << static_cast<unsigned>(ch) << " ";
  *os << std::dec << "became " << static_cast<int>(note.became) << " code "
      << (note.code ? std::to_string(*note.code) : "none") << " count " << note.count << " at "
      << note.first.line << ":" << note.first.column << "}";
}

namespace test {
namespace {

// The form every row takes when nothing is on it; import results are compared against it whole, 80
// spaces at a time.
const std::string kBlank(80, ' ');

std::string Padded(const std::string& text) {
  // Callers pass at most 80 bytes, since the pad length is 80 minus the size; an empty text gives
  // kBlank.
  return text + std::string(80 - text.size(), ' ');
}

ScreenRowsText BlankRows() {
  ScreenRowsText rows;
  // Each row becomes 80 spaces, so a test can set single cells by index without growing the
  // string.
  rows.fill(kBlank);
  return rows;
}

// Rows that hold every code over and over, each in several places.
ScreenRowsText EveryCode() {
  ScreenRowsText rows;
  // code runs on across rows, so cell (r, c) holds (r * 80 + c) % 256: row index 3 reaches 0 again
  // at column index 16, since 3 * 80 + 16 = 256. With 24 * 80 = 1920 cells, each code stands in 7
  // or 8 of them.
  int code = 0;
  for (std::string& row : rows) {
    // Each row is built by appending 80 bytes; the cast keeps codes 128 to 255 as the same byte
    // even where char is signed.
    for (int col = 0; col < 80; ++col) row.push_back(static_cast<char>(code++ % 256));
  }
  return rows;
}

// The characters of a UTF-8 text, decoded plainly.
std::u32string Decode(const std::string& text) {
  // No check of continuation bytes or lengths is made; the only text it gets is what
  // FormatUtf8Text wrote.
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The length comes from the lead byte alone: below 0x80 one byte, below 0xE0 two, below 0xF0
    // three, else four.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // 0x7F >> length keeps the payload bits of a lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. For C3 A9, 0xC3 & 0x1F = 3, then (3 << 6) | (0xA9 & 0x3F) = 0xE9.
    char32_t ch = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) ch = (ch << 6) | (text[i + k] & 0x3F);
    out.push_back(ch);
    i += length;
  }
  return out;
}

std::vector<std::u32string> Lines(const std::string& text) {
  // Each LF closes a line and is not part of it; text after the last LF would be missing from the
  // result, so the check below reports it.
  std::vector<std::u32string> lines;
  std::u32string line;
  for (const char32_t ch : Decode(text)) {
    if (ch == U'\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line.push_back(ch);
    }
  }
  EXPECT_TRUE(line.empty()) << "the last line has no line feed";
  return lines;
}

// --- Export ---------------------------------------------------------------

TEST(Utf8Export, IsTwentyFourLinesOfEightyGlyphsWithNoControlCharacter) {
  // EveryCode puts all 256 codes on the screen and false asks for no trimming, so all 24 lines
  // must come out whole, with 80 glyphs each.
  const std::vector<std::u32string> lines = Lines(FormatUtf8Text(EveryCode(), false));
  ASSERT_EQ(lines.size(), 24u);
  for (const std::u32string& line : lines) {
    EXPECT_EQ(line.size(), 80u);
    for (const char32_t ch : line) {
      // Any C0 control, DEL or C1 control in the output fails; unary + makes the char32_t stream
      // as a number in the message.
      EXPECT_FALSE(ch < 0x20 || (ch >= 0x7F && ch < 0xA0)) << "control U+" << std::hex << +ch;
    }
  }
}

// One parameter: a screen code and the code point the export must give for it.
struct GlyphCase {
  int code;
  char32_t glyph;  // as the editor shows it
};

// Names each instance by its code in gtest's output instead of dumping the struct's bytes.
void PrintTo(const GlyphCase& c, std::ostream* os) {
  *os << "code " << c.code;
}

class Utf8Glyph : public testing::TestWithParam<GlyphCase> {};

TEST_P(Utf8Glyph, IsTheOneTheEditorShows) {
  // Column 80 of row 5 is the last cell of its line, so codes such as 10 and 13 there must still
  // leave exactly 24 lines.
  ScreenRowsText rows = BlankRows();
  rows[4][79] = static_cast<char>(GetParam().code);
  const std::vector<std::u32string> lines = Lines(FormatUtf8Text(rows, false));
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[4][79], GetParam().glyph);
}

// Code 0 comes out as a plain space and 255 as the no-break space U+00A0; the rest are the shapes
// the editor draws.
INSTANTIATE_TEST_SUITE_P(Utf8Export, Utf8Glyph,
                         testing::Values(GlyphCase{0, U' '}, GlyphCase{1, U'\u263A'},
                                         GlyphCase{9, U'\u25CB'}, GlyphCase{10, U'\u25D9'},
                                         GlyphCase{13, U'\u266A'}, GlyphCase{26, U'\u2192'},
                                         GlyphCase{27, U'\u2190'}, GlyphCase{65, U'A'},
                                         GlyphCase{127, U'\u2302'}, GlyphCase{179, U'\u2502'},
                                         GlyphCase{219, U'\u2588'}, GlyphCase{255, U'\u00A0'}));

// One trimming case: a test name, the rows to set and the exact text FormatUtf8Text must return
// with trimming on.
struct TrimCase {
  const char* name;
  std::vector<std::string> rows;  // the first rows; the rest are blank
  std::string text;
};

// Prints the case's name rather than its fields.
void PrintTo(const TrimCase& c, std::ostream* os) {
  *os << c.name;
}

class Utf8Trim : public testing::TestWithParam<TrimCase> {};

TEST_P(Utf8Trim, GivesThisText) {
  ScreenRowsText rows = BlankRows();
  // The given rows are padded to full 80-byte rows; rows past them stay blank.
  for (std::size_t i = 0; i < GetParam().rows.size(); ++i) rows[i] = Padded(GetParam().rows[i]);
  // true turns trimming on, so trailing blanks and code 0 leave each line, and blank rows at the
  // end leave the text.
  EXPECT_EQ(FormatUtf8Text(rows, true), GetParam().text);
}

// A blank screen gives the empty string, not 24 line feeds; blank rows between others stay as
// empty lines, and code 255 is kept at a line's end though it looks blank. The lambda makes each
// case's name its test name.
INSTANTIATE_TEST_SUITE_P(
    Utf8Export, Utf8Trim,
    testing::Values(TrimCase{"BlankScreenIsEmpty", {}, ""},
                    TrimCase{"TrailingBlanksAndCodeZeroGo", {Codes({'a', ' ', 0, ' ', 0})}, "a\n"},
                    TrimCase{"LeadingBlanksStay", {"  a"}, "  a\n"},
                    TrimCase{"NoBreakSpaceStays", {Codes({'a', 255})}, "a\u00A0\n"},
                    TrimCase{"BlankRowsBetweenStay", {"a", "", Codes({0}), "b"}, "a\n\n\nb\n"},
                    TrimCase{
                        "FullRowStaysWhole", {std::string(80, 'x')}, std::string(80, 'x') + "\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Import ---------------------------------------------------------------

using Became = CharacterNote::Became;

// One import case; the fields after rows have defaults, so a case that notes nothing, stays valid
// and leaves nothing out gives only name, bytes and rows.
struct ImportCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> rows;  // the first rows; the rest are blank
  std::vector<CharacterNote> notes = {};
  // Line and column of the first byte that is not UTF-8; none when every byte is.
  std::optional<TextPosition> invalid = std::nullopt;
  // Where the window starts and whether reading is strict; the Window and Characters cases set
  // them.
  TextImportOptions options = {};
  // By position: first and last line below the window that hold something, the lines cut on the
  // right, and the rightmost column reached.
  LeftOut leftOut = {};
};

void ExpectRead(const ImportedText& text, const ImportCase& c) {
  // Every row of the result is checked: rows the case gives are padded to 80 bytes, all others
  // must be blank; failures print the row number from 1.
  for (std::size_t i = 0; i < text.rows.size(); ++i) {
    EXPECT_EQ(text.rows[i], i < c.rows.size() ? Padded(c.rows[i]) : kBlank) << "row " << i + 1;
  }
  // Notes are compared as one list, so their order, counts and first positions all matter.
  EXPECT_EQ(text.notes, c.notes);
  EXPECT_EQ(text.invalid, c.invalid);
  EXPECT_EQ(text.leftOut, c.leftOut);
}

void PrintTo(const ImportCase& c, std::ostream* os) {
  *os << c.name;
}

class Utf8Reading : public testing::TestWithParam<ImportCase> {};

TEST_P(Utf8Reading, GivesTheseRows) {
  // The whole input in one call, with the case's options.
  ExpectRead(ReadUtf8Text(Unicode(), GetParam().bytes, GetParam().options), GetParam());
}

// The same at every split of the bytes into two pieces, and byte by byte.
TEST_P(Utf8Reading, GivesTheSameRowsHoweverTheBytesArePieced) {
  const std::string& bytes = GetParam().bytes;
  // split runs from 0 to size inclusive, so an empty first or last piece is tried too, and every
  // multibyte character and CR LF pair gets cut between the pieces at some split.
  for (std::size_t split = 0; split <= bytes.size(); ++split) {
    // A new reader for each split, since Finish ends one reading.
    Utf8TextReader reader(Unicode(), GetParam().options);
    reader.Feed(std::string_view(bytes).substr(0, split));
    reader.Feed(std::string_view(bytes).substr(split));
    // Tags any failure below with the split that caused it.
    SCOPED_TRACE("split at " + std::to_string(split));
    ExpectRead(reader.Finish(), GetParam());
  }
  Utf8TextReader byByte(Unicode(), GetParam().options);
  // One byte per Feed: no character arrives whole.
  for (const char c : bytes) byByte.Feed(std::string_view(&c, 1));
  ExpectRead(byByte.Finish(), GetParam());
}

std::string ManyLines(int count) {
  std::string text;
  // Lines "line1" up to "line<count>", each ending in LF; ManyLines(30) is the 30-line text the
  // window cases cut.
  for (int i = 1; i <= count; ++i) text += "line" + std::to_string(i) + "\n";
  return text;
}

std::vector<std::string> LineTexts(int first, int last) {
  std::vector<std::string> texts;
  // The rows expected when lines first to last fill the window from column 1, without their line
  // feeds.
  for (int i = first; i <= last; ++i) texts.push_back("line" + std::to_string(i));
  return texts;
}

CharacterNote Nearest(std::u32string text, int code, int count, TextPosition first) {
  // Field order is text, became, code, count, first position; only a nearest note carries a code,
  // cast to a byte, so 'A' and 205 both fit.
  return {std::move(text), Became::kNearest, static_cast<std::uint8_t>(code), count, first};
}
CharacterNote Blank(std::u32string text, int count, TextPosition first) {
  // Blank and dropped notes have no code.
  return {std::move(text), Became::kBlank, std::nullopt, count, first};
}
CharacterNote Dropped(std::u32string text, int count, TextPosition first) {
  return {std::move(text), Became::kDropped, std::nullopt, count, first};
}

// A lone CR ends a line as LF does, and CR LF ends one, so CR CR LF gives an empty line and LF CR
// two ends. NUL is dropped even between CR and LF, which then still make one end. Code 26 ends the
// text, so "cd" is never read. A byte order mark is skipped only at the very start.
INSTANTIATE_TEST_SUITE_P(
    Lines, Utf8Reading,
    testing::Values(ImportCase{"Empty", "", {}}, ImportCase{"LfLines", "ab\ncd\n", {"ab", "cd"}},
                    ImportCase{"CrLfLines", "ab\r\ncd\r\n", {"ab", "cd"}},
                    ImportCase{"CrAlone", "ab\rcd\r", {"ab", "cd"}},
                    ImportCase{"NoFinalLineEnd", "ab\r\ncd", {"ab", "cd"}},
                    ImportCase{"CrCrLf", "a\r\r\nb", {"a", "", "b"}},
                    ImportCase{"LfCr", "a\n\rb", {"a", "", "b"}},
                    ImportCase{"EmptyLines", "\n\n\nc", {"", "", "", "c"}},
                    ImportCase{"ShortLinePadded", "ABC", {"ABC"}},
                    ImportCase{"NulDropped", std::string("a\0b", 3), {"ab"}},
                    ImportCase{"NulBetweenCrAndLf", std::string("a\r\0\nb", 5), {"a", "b"}},
                    ImportCase{"CtrlZEndsTheText", "ab\x1a\ncd", {"ab"}},
                    ImportCase{"ByteOrderMarkSkippedAtTheStart",
                               "\xEF\xBB\xBF"
                               "ab",
                               {"ab"}}),
    [](const auto& info) { return std::string(info.param.name); });

// What lies outside the 80 by 24 window is told in a line each: the lines
// below it that hold something, the lines of it cut on the right.
INSTANTIATE_TEST_SUITE_P(
    Window, Utf8Reading,
    testing::Values(
        ImportCase{"ThirtyLinesKeepTheFirst24",
                   ManyLines(30),
                   LineTexts(1, 24),
                   {},
                   std::nullopt,
                   {},
                   {25, 30, {}, 0}},
        ImportCase{"BlankLinesBelowAreNothing", ManyLines(24) + "\n  \t\n\n", LineTexts(1, 24)},
        ImportCase{"LongLinesCut",
                   std::string(100, 'x') + "\nshort\n" + std::string(81, 'y') + "   \n",
                   {std::string(80, 'x'), "short", std::string(80, 'y')},
                   {},
                   std::nullopt,
                   {},
                   {0, 0, {1, 3}, 100}},
        ImportCase{"TrailingBlanksPastColumn80AreNothing",
                   std::string(80, 'x') + "     ",
                   {std::string(80, 'x')}},
        ImportCase{"FromALineAndColumn",
                   ManyLines(30),
                   [] {
                     std::vector<std::string> rows;
                     for (int line = 4; line <= 27; ++line)
                       rows.push_back("e" + std::to_string(line));
                     return rows;
                   }(),
                   {},
                   std::nullopt,
                   {{4, 4}},
                   {28, 30, {}, 0}},
        ImportCase{"FromPastTheText", "ab\ncd\n", {}, {}, std::nullopt, {{3, 1}}},
        ImportCase{
            "TabsCountFromTheTextNotTheWindow", "ab\tc\n", {" c"}, {}, std::nullopt, {{1, 8}}},
        ImportCase{"WideCharacterCutByTheLeftEdgeLeavesABlank",
                   "\u65E5x",
                   {" x"},
                   {},
                   std::nullopt,
                   {{1, 2}}},
        ImportCase{"WideCharacterCutByTheRightEdge",
                   std::string(79, '.') + "\uFF21",
                   {std::string(79, '.') + "A"},
                   {Nearest(U"\uFF21", 'A', 1, {1, 80})},
                   std::nullopt,
                   {},
                   {0, 0, {1}, 81}}),
    [](const auto& info) { return std::string(info.param.name); });

// Columns as a terminal shows the text.
INSTANTIATE_TEST_SUITE_P(
    Columns, Utf8Reading,
    testing::Values(
        ImportCase{"TabsGoToTheNextMultipleOf8",
                   "a\tb\n1234567\tc\n12345678\td\n\te",
                   {"a       b", "1234567 c", "12345678        d", "        e"}},
        ImportCase{"AccentComposedWithItsLetter", "e\u0301A\u030Ax", {Codes({130, 143, 'x'})}},
        ImportCase{"AccentThatComposesToNothingOfTheCodePage",
                   "q\u0301x",
                   {"qx"},
                   {Nearest(U"q\u0301", 'q', 1, {1, 1})}},
        ImportCase{"MarkWithNothingToJoinIsDropped",
                   "\u0301a\n\t\u0308b",
                   {"a", "        b"},
                   {Dropped(U"\u0301", 1, {1, 1}), Dropped(U"\u0308", 1, {2, 9})}},
        ImportCase{"WideCharactersTakeTwoCells",
                   "\u65E5\u672Cx\tT",
                   {"    x   T"},
                   {Blank(U"\u65E5", 1, {1, 1}), Blank(U"\u672C", 1, {1, 3})}},
        ImportCase{"FullwidthFormsTakeTwoCells",
                   "\uFF21\uFF22c",
                   {"A B c"},
                   {Nearest(U"\uFF21", 'A', 1, {1, 1}), Nearest(U"\uFF22", 'B', 1, {1, 3})}},
        ImportCase{"EmojiTakeTwoCells",
                   "\U0001F680x\U0001F642",
                   {Codes({' ', ' ', 'x', 1, ' '})},
                   {Blank(U"\U0001F680", 1, {1, 1}), Nearest(U"\U0001F642", 1, 1, {1, 4})}},
        ImportCase{"EmojiJoinedIntoOne",
                   "\U0001F468\u200D\U0001F469x",
                   {"  x"},
                   {Blank(U"\U0001F468\u200D\U0001F469", 1, {1, 1})}},
        ImportCase{"VariationSelectorChangesNothing", "\u263A\uFE0Fx", {Codes({1, 'x'})}},
        ImportCase{"ZeroWidthCharactersAreDropped",
                   "a\u200Bb\u00ADc\u200B",
                   {"abc"},
                   {Dropped(U"\u200B", 2, {1, 2}), Dropped(U"\u00AD", 1, {1, 3})}},
        ImportCase{"ByteOrderMarkLaterTakesNoColumn",
                   "a\xEF\xBB\xBF"
                   "b",
                   {"ab"},
                   {Dropped(U"\uFEFF", 1, {1, 2})}},
        ImportCase{"ControlsAreTheirCodes", "\x01\x1b\x7f", {Codes({1, 27, 127})}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each character is noted once, where it first stood, with its count.
INSTANTIATE_TEST_SUITE_P(
    Characters, Utf8Reading,
    testing::Values(
        ImportCase{"Glyphs",
                   "\u263A\u25D9\u2302 \u2591\u2592\u2593\u2588\u2502\u2550",
                   {Codes({1, 10, 127, 32, 176, 177, 178, 219, 179, 205})}},
        ImportCase{"SecondCodePoints",
                   "\u25B6\u25C0\u03B2\uFFEA\uFFE8\u2126",
                   {Codes({16, 17, 225, 24, 179, 234})}},
        ImportCase{"NoBreakSpaceIs255", "a\u00A0", {Codes({'a', 255})}},
        ImportCase{"HeavyBannerBecomesDouble",
                   "\u250F\u2501\u2501\u2513\n\u2517\u2501\u2501\u251B",
                   {Codes({201, 205, 205, 187}), Codes({200, 205, 205, 188})},
                   {Nearest(U"\u250F", 201, 1, {1, 1}), Nearest(U"\u2501", 205, 4, {1, 2}),
                    Nearest(U"\u2513", 187, 1, {1, 4}), Nearest(U"\u2517", 200, 1, {2, 1}),
                    Nearest(U"\u251B", 188, 1, {2, 4})}},
        ImportCase{"CurlyQuotesAndDashes",
                   "\u201Cit\u2019s\u201D \u2014 ok",
                   {"\"it's\" - ok"},
                   {Nearest(U"\u201C", '"', 1, {1, 1}), Nearest(U"\u2019", '\'', 1, {1, 4}),
                    Nearest(U"\u201D", '"', 1, {1, 6}), Nearest(U"\u2014", '-', 1, {1, 8})}},
        ImportCase{
            "NoShapeBecomesABlank", "a\u2603b\n\u2603", {"a b", ""}, {Blank(U"\u2603", 2, {1, 2})}},
        ImportCase{"OutsideTheWindowNothingIsNoted",
                   std::string(80, 'x') + "\u2603\u2501",
                   {std::string(80, 'x')},
                   {},
                   std::nullopt,
                   {},
                   {0, 0, {1}, 82}},
        // The codes the reading rules act on are kept: the screen file is
        // written in the saved format, which is read by position.
        ImportCase{"NoteAndArrowKept",
                   "\u266A\u2192\uFFEB\u25D9\u21D2",
                   {Codes({13, 26, 26, 10, 26})},
                   {Nearest(U"\u21D2", 26, 1, {1, 5})}},
        ImportCase{"InverseCircleKeptInColumn80",
                   std::string(78, '.') + "\u25D9\u25D9\n\u25D9",
                   {std::string(78, '.') + Codes({10, 10}), Codes({10})},
                   {}},
        // Found by the fuzz target: the zero-width space that closes the
        // noted letter was noted too.
        ImportCase{"StrictStopsBeforeWhatClosesTheCharacter",
                   "aq\u0301\u200Bx",
                   {"a"},
                   {Nearest(U"q\u0301", 'q', 1, {1, 2})},
                   std::nullopt,
                   {{1, 1}, true}},
        ImportCase{"StrictStopsAtTheFirst",
                   "a\u2501b\u2603\nc",
                   {"a"},
                   {Nearest(U"\u2501", 205, 1, {1, 2})},
                   std::nullopt,
                   {{1, 1}, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// invalid is where the bad UTF-8 starts, counted in the whole text even outside the window; the
// rows keep what came before it. A sequence broken off by an ASCII byte or by the end is placed at
// its lead byte, as at 1:2 and 2:1. What lay outside the window before the bad byte is still
// reported in leftOut.
INSTANTIATE_TEST_SUITE_P(
    NotUtf8, Utf8Reading,
    testing::Values(ImportCase{"StrayContinuationByte", "ab\x80", {"ab"}, {}, TextPosition{1, 3}},
                    ImportCase{"ByteThatNeverLeads", "x\n\xff", {"x"}, {}, TextPosition{2, 1}},
                    ImportCase{"OverlongTwoBytes", "\xC0\xAF", {}, {}, TextPosition{1, 1}},
                    ImportCase{
                        "OverlongThreeBytes", "a\xE0\x80\xAF", {"a"}, {}, TextPosition{1, 2}},
                    ImportCase{"Surrogate", "\xED\xA0\x80", {}, {}, TextPosition{1, 1}},
                    ImportCase{"PastU10FFFF", "\xF4\x90\x80\x80", {}, {}, TextPosition{1, 1}},
                    ImportCase{"BrokenOff",
                               "a\xE2\x98"
                               "b",
                               {"a"},
                               {},
                               TextPosition{1, 2}},
                    ImportCase{"CutOffByTheEnd", "ab\r\n\xE2\x98", {"ab"}, {}, TextPosition{2, 1}},
                    ImportCase{"PastColumn80",
                               std::string(85, 'x') + "\xff",
                               {std::string(80, 'x')},
                               {},
                               TextPosition{1, 86},
                               {},
                               {0, 0, {1}, 85}},
                    ImportCase{"BelowTheWindow",
                               ManyLines(26) + "\xff",
                               LineTexts(1, 24),
                               {},
                               TextPosition{27, 1},
                               {},
                               {25, 26, {}, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- What the import says --------------------------------------------------------

struct NoteLineCase {
  const char* name;
  // The single note handed to DescribeNotes.
  CharacterNote note;
  // Picks the strict wording, which drops the count and ends in "nothing written".
  bool strict;
  // The one line DescribeNotes must return for the note.
  std::string line;
};

void PrintTo(const NoteLineCase& c, std::ostream* os) {
  *os << c.name;
}

class NoteLine : public testing::TestWithParam<NoteLineCase> {};

TEST_P(NoteLine, SaysWhatBecameOfTheCharacter) {
  // The file name opens the line, followed by the note's line and column.
  EXPECT_EQ(DescribeNotes("art.txt", {GetParam().note}, Unicode(), GetParam().strict),
            std::vector<std::string>{GetParam().line});
}

// A count of 1 reads "once", more reads "N times"; a lone mark is shown on a dotted circle and a
// zero-width space with no glyph; a cluster lists each code point and joins the names with "+".
// The strict nearest line puts the nearest code in parentheses.
INSTANTIATE_TEST_SUITE_P(
    Utf8Import, NoteLine,
    testing::Values(
        NoteLineCase{"Nearest", Nearest(U"\u2501", 205, 12, {3, 5}), false,
                     "art.txt:3:5: ━ U+2501 BOX DRAWINGS HEAVY HORIZONTAL, 12 times: drawn as ═ "
                     "(205)"},
        NoteLineCase{"NoShape", Blank(U"\u2603", 1, {1, 4}), false,
                     "art.txt:1:4: ☃ U+2603 SNOWMAN, once: no code page 437 shape comes near; "
                     "left blank"},
        NoteLineCase{"LoneMark", Dropped(U"\u0301", 1, {2, 9}), false,
                     "art.txt:2:9: ◌́ U+0301 COMBINING ACUTE ACCENT, once: a mark with nothing to "
                     "join; dropped"},
        NoteLineCase{"NoCell", Dropped(U"\u200B", 3, {1, 2}), false,
                     "art.txt:1:2: U+200B ZERO WIDTH SPACE, 3 times: takes no column; dropped"},
        NoteLineCase{"LetterAndMark", Nearest(U"q\u0301", 'q', 1, {1, 1}), false,
                     "art.txt:1:1: q́ U+0071 U+0301 LATIN SMALL LETTER Q + COMBINING ACUTE "
                     "ACCENT, once: drawn as q (113)"},
        NoteLineCase{"StrictNearest", Nearest(U"\u250F", 201, 1, {1, 1}), true,
                     "art.txt:1:1: ┏ U+250F BOX DRAWINGS HEAVY DOWN AND RIGHT: no code page 437 "
                     "form (╔ (201) is nearest); nothing written"},
        NoteLineCase{"StrictBlank", Blank(U"\u2603", 1, {1, 4}), true,
                     "art.txt:1:4: ☃ U+2603 SNOWMAN: no code page 437 shape comes near; nothing "
                     "written"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Import, WhatIsLeftOutIsSaidInALineEach) {
  // An empty LeftOut gives no lines at all.
  EXPECT_EQ(DescribeLeftOut("t.txt", {}, "lines", {1, 1}), std::vector<std::string>{});
  // Runs of lines merge: 3, 4 and 5 print as "3 to 5". Columns run from the first past the window
  // to the rightmost reached: from column 1 that is 81 to 95.
  EXPECT_EQ(
      DescribeLeftOut("t.txt", {25, 30, {1, 3, 4, 5, 9}, 95}, "lines", {1, 1}),
      (std::vector<std::string>{
          "tessellographer: t.txt: lines 25 to 30 are below the 24 lines taken (from line 1) and "
          "were left out; --from takes others",
          "tessellographer: t.txt: columns 81 to 95 of lines 1, 3 to 5 and 9 are right of the 80 "
          "columns taken (from column 1) and were left out; --from takes others"}));
  // From row 16, rows 16 to 39 are taken, so row 40 alone is below and the wording goes singular;
  // from column 11 the window ends at 90, so 91 is the only column right of it. The "rows"
  // argument supplies the word used.
  EXPECT_EQ(
      DescribeLeftOut("a.ans", {40, 40, {7}, 91}, "rows", {16, 11}),
      (std::vector<std::string>{
          "tessellographer: a.ans: row 40 is below the 24 rows taken (from row 16) and was left "
          "out; --from takes others",
          "tessellographer: a.ans: column 91 of row 7 is right of the 80 columns taken (from "
          "column 11) and was left out; --from takes others"}));
}

// --- Round trip -------------------------------------------------------------

ScreenRowsText Read(const std::string& file) {
  // ReadScreenRows reads from a stream, so the file's bytes go through one.
  std::istringstream in(file);
  return ReadScreenRows(in);
}

std::string Format(const ScreenRowsText& rows) {
  Document doc;
  // SetRow counts rows from 1, so row n takes rows[n - 1].
  for (int row = 1; row <= 24; ++row) doc.SetRow(row, rows[row - 1]);
  return FormatScreenFile(doc);
}

// Every code comes back from the text, with or without trimming, but code 0,
// shown as a blank, which comes back as the blank 32; 10, 13 and 26 too, in
// any column, and the screen file written from the rows reads back as them.
// Nothing is noted: every glyph takes one cell and is its own code.
TEST(Utf8RoundTrip, EveryCodeComesBackThroughTheText) {
  ScreenRowsText rows = EveryCode();
  // r * 80 + 79 is always odd, so EveryCode never puts code 10 in column 80; this puts it there,
  // in row 6.
  rows[5][79] = 10;
  for (const bool trim : {false, true}) {
    // Both the untrimmed and the trimmed text go back through ReadUtf8Text with its default
    // options.
    const ImportedText back = ReadUtf8Text(Unicode(), FormatUtf8Text(rows, trim));
    ASSERT_FALSE(back.invalid);
    std::set<int> changed, refused;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (std::size_t c = 0; c < 80; ++c) {
        // A cell that comes back different must come back as a blank; its original code is
        // collected.
        if (back.rows[r][c] == rows[r][c]) continue;
        changed.insert(static_cast<unsigned char>(rows[r][c]));
        EXPECT_EQ(back.rows[r][c], ' ');
      }
    }
    for (const CharacterNote& note : back.notes) {
      EXPECT_EQ(note.became, Became::kBlank);
      // A note without a code counts as -1, so the empty set expected below means no note at all.
      refused.insert(note.code.value_or(-1));
    }
    // Only code 0 may change, and only to 32.
    EXPECT_EQ(changed, (std::set<int>{0})) << "trim " << trim;
    EXPECT_EQ(refused, (std::set<int>{})) << "trim " << trim;
    // The rows read back, written as a screen file and parsed again, must equal themselves.
    EXPECT_EQ(Read(Format(back.rows)), back.rows) << "trim " << trim;
  }
}

// A saved screen file goes through the text and comes back byte for byte,
// whatever the code, but code 0, shown as a blank (it comes back as 32).
// Whatever the code, the import writes a file that reads as itself.
TEST(Utf8RoundTrip, AScreenFileComesBackByteForByte) {
  std::set<int> changed;
  for (int code = 0; code < 256; ++code) {
    std::string file;
    for (int row = 1; row <= 24; ++row) {
      std::string text;
      for (int col = 1; col <= 80; ++col) {
        // The code goes in columns 1, 40 and 80 of every row and across all of row 12; other cells
        // get letters, e.g. row 1 column 2 holds 'a' + 3 = 'd'.
        const bool here = col == 1 || col == 40 || col == 80 || row == 12;
        text.push_back(static_cast<char>(here ? code : 'a' + (row + col) % 26));
      }
      // Rows end in CR LF, as in a saved screen file.
      file += text + "\r\n";
    }
    const std::string back =
        Format(ReadUtf8Text(Unicode(), FormatUtf8Text(Read(file), false)).rows);
    if (back != file) changed.insert(code);
    // Whatever came back must read and format as itself again.
    EXPECT_EQ(Format(Read(back)), back) << "code " << code;
  }
  // Only code 0 may fail the byte-for-byte comparison.
  EXPECT_EQ(changed, (std::set<int>{0}));
}

}  // namespace
}  // namespace test
}  // namespace tg
