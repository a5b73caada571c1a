// ANSI art read as a viewer draws it: the cursor moves, the wrap, the
// erases, the control codes drawn as glyphs, the window taken and what is
// left out of it, whatever the pieces the bytes come in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "convert/AnsArtReader.h"
#include "convert/AnsExport.h"
#include "convert/AnsImport.h"
#include "convert/PngExport.h"
#include "convert/Sauce.h"
#include "support/Png.h"
#include "support/ScratchDir.h"
#include "support/Screens.h"

namespace tg::test {
namespace {

const std::string kBlank(80, ' ');

// Pads an expected row to the 80 columns that every drawn row has; `text` must be at most 80
// characters long.
std::string Padded(const std::string& text) {
  return text + std::string(80 - text.size(), ' ');
}

// One table row for the reader: the bytes to feed, the rows they should draw, the window handed to
// the reader, and the three reports checked beside the rows. The defaults mean the default window,
// no colours dropped, nothing ignored and nothing left out.
struct ArtCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> rows;  // the first rows; the rest are blank
  // In the cases this is {art width, {first row, first column}}. For example, {120, {1, 81}} lets
  // 100 'x' bytes and a 'y' run on one 120-wide row, and the window shows columns 81 on, which is
  // 20 'x' bytes and the 'y'.
  ArtWindow window = {};
  bool coloursDropped = false;
  std::string ignored = "";
  // Compared whole. In WiderThanTheWindow the 'y' lands in column 101 of row 1, outside an
  // 80-column window, which gives {0, 0, {1}, 101}. In RowsBelowAreTold, bytes on rows 27 and 30
  // below a 24-row window give {27, 30, {}, 0}.
  LeftOut leftOut = {};
};

// Lets gtest name a failing parameter by its case name instead of dumping its bytes.
void PrintTo(const ArtCase& c, std::ostream* os) {
  *os << c.name;
}

// Walks every row the reader produced, not only the rows the case lists, so stray output on any
// later row fails as well.
void ExpectDrawn(const ImportedArt& art, const ArtCase& c) {
  for (std::size_t i = 0; i < art.rows.size(); ++i) {
    EXPECT_EQ(art.rows[i], i < c.rows.size() ? Padded(c.rows[i]) : kBlank) << "row " << i + 1;
  }
  EXPECT_EQ(art.coloursDropped, c.coloursDropped);
  EXPECT_EQ(art.ignored, c.ignored);
  EXPECT_EQ(art.leftOut, c.leftOut);
}

class AnsReading : public testing::TestWithParam<ArtCase> {};

// Feeds the whole input in a single call; the next test checks that splitting it changes nothing.
TEST_P(AnsReading, DrawsTheseRows) {
  AnsArtReader reader(GetParam().window);
  reader.Feed(GetParam().bytes);
  ExpectDrawn(reader.Finish(), GetParam());
}

// Tries every split point from 0 to the full size, including an empty first or second piece. An
// escape sequence or a CR LF cut anywhere must therefore be held over into the next Feed and
// finished there.
TEST_P(AnsReading, DrawsTheSameHoweverTheBytesArePieced) {
  const std::string& bytes = GetParam().bytes;
  for (std::size_t split = 0; split <= bytes.size(); ++split) {
    AnsArtReader reader(GetParam().window);
    reader.Feed(std::string_view(bytes).substr(0, split));
    reader.Feed(std::string_view(bytes).substr(split));
    SCOPED_TRACE("split at " + std::to_string(split));
    ExpectDrawn(reader.Finish(), GetParam());
  }
}

// Builds a CSI introducer (ESC then '['); each case appends the parameters and the final letter.
std::string Esc(const std::string& sequence) {
  return "\x1b[" + sequence;
}

// A row filled to the last column, which leaves the cursor just past column 80.
const std::string k80(80, 'a');

// Traced through Up: 'a' goes at row 1, two CR LF pairs move to row 3, and 'b' takes column 1.
// Then 2A climbs to row 1 at column 2 for 'c', and 9A stops at row 1, so 'd' lands in column 3.
// Counts of 0 or an empty parameter act as 1, and 0;0H homes like H. Moves right, positions and
// tabs that go past column 80 stop just past it, so the next byte wraps to the next row. A tab
// from column 2 goes to column 9.
INSTANTIATE_TEST_SUITE_P(
    Cursor, AnsReading,
    testing::Values(
        ArtCase{"CrLfLines", "ab\r\ncd\r\n", {"ab", "cd"}},
        ArtCase{"LineFeedAloneGoesToColumn1", "ab\ncd", {"ab", "cd"}},
        ArtCase{"CarriageReturnAloneGoesToColumn1", "abc\rX", {"Xbc"}},
        ArtCase{"Up", "a\r\n\r\nb" + Esc("2A") + "c" + Esc("9A") + "d", {"acd", "", "b"}},
        ArtCase{"Down",
                "a" + Esc("B") + "b" + Esc("0B") + "c" + Esc("2B") + "d",
                {"a", " b", "  c", "", "   d"}},
        ArtCase{"Right", "a" + Esc("3C") + "b" + Esc("C") + "c", {"a   b c"}},
        ArtCase{"RightStopsJustPastTheLastColumn", "a" + Esc("200C") + "b", {"a", "b"}},
        ArtCase{"Left", "abcdef" + Esc("3D") + "X" + Esc("D") + "Y" + Esc("99D") + "Z", {"ZbcYef"}},
        ArtCase{"Position",
                "x" + Esc("3;5H") + "a" + Esc("H") + "b" + Esc(";3f") + "c" + Esc("2;H") + "d" +
                    Esc("0;0H") + "e",
                {"e c", "d", "    a"}},
        ArtCase{"PositionPastTheLastColumnStopsThere",
                Esc("1;200H") + "xy",
                {std::string(79, ' ') + "x", "y"}},
        ArtCase{"SaveAndRestore",
                "ab" + Esc("s") + Esc("3;3H") + "c" + Esc("u") + "d",
                {"abd", "", "  c"}},
        ArtCase{"RestoreWithoutSaveGoesHome", "ab" + Esc("u") + "c", {"cb"}},
        ArtCase{"TabToTheNextMultipleOf8",
                "a\tb\r\n1234567\tc\r\n12345678\td",
                {"a       b", "1234567 c", "12345678        d"}},
        ArtCase{"TabStopsPastTheLastColumn",
                std::string(77, '.') + "\tx",
                {std::string(77, '.'), "x"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The cursor wraps once it stands past the last column: the next byte or
// sequence of any kind goes to column 1 of the next row first, so a full
// row followed by CR LF leaves an empty row, as viewers draw it.
INSTANTIATE_TEST_SUITE_P(
    Wrap, AnsReading,
    testing::Values(ArtCase{"AfterColumn80", k80 + "b", {k80, "b"}},
                    ArtCase{"FullRowThenCrLf", k80 + "\r\nb", {k80, "", "b"}},
                    ArtCase{"FullRowThenASequence", k80 + Esc("C") + "b", {k80, " b"}},
                    ArtCase{"FullRowThenLeft", k80 + Esc("5D") + "b", {k80, "b"}},
                    ArtCase{"AtTheArtsWidth", "abcdefgh", {"abcd", "efgh"}, {4, {1, 1}}},
                    ArtCase{"WiderThanTheWindow",
                            std::string(100, 'x') + "y",
                            {std::string(80, 'x'), ""},
                            {120, {1, 1}},
                            false,
                            "",
                            {0, 0, {1}, 101}},
                    ArtCase{"WindowToTheRight",
                            std::string(100, 'x') + "y",
                            {std::string(20, 'x') + "y"},
                            {120, {1, 81}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Erasing includes the cursor's own cell. In LineToTheCursor, 1K at column 3 blanks columns 1 to 3
// of "abcdef" and 'X' then goes at column 3, giving "  Xdef". 2J also homes the cursor. In the
// last case the 'x' on row 31 lies below the window, yet after 2J nothing is reported as left out.
INSTANTIATE_TEST_SUITE_P(
    Erase, AnsReading,
    testing::Values(
        ArtCase{"DisplayAllAndHome", "abc\r\ndef" + Esc("2J") + "X", {"X"}},
        ArtCase{"DisplayFromTheCursor",
                "abc\r\ndef\r\nghi" + Esc("2;2H") + Esc("J") + "X",
                {"abc", "dX"}},
        ArtCase{"DisplayToTheCursor",
                "abc\r\ndef\r\nghi" + Esc("2;2H") + Esc("1J") + "X",
                {"", " Xf", "ghi"}},
        ArtCase{"LineFromTheCursor", "abcdef" + Esc("1;3H") + Esc("K") + "X", {"abX"}},
        ArtCase{"LineToTheCursor", "abcdef" + Esc("1;3H") + Esc("1K") + "X", {"  Xdef"}},
        ArtCase{"WholeLine", "abc\r\ndef" + Esc("1;2H") + Esc("2K") + "X", {" X", "def"}},
        ArtCase{
            "EraseAllForgetsWhatWasBelow", std::string(30, '\n') + "x" + Esc("2J") + "y", {"y"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Control bytes other than CR, LF, tab, 26 and ESC are drawn as glyphs, and 0 draws a blank. Any
// colour setting other than a plain reset sets coloursDropped, and so does the 't' colour
// sequence. Private mode sets (h, l) pass silently. Each unknown final letter is listed once, in
// the order first met: 2X appears twice but 'X' is listed once, and ?5C is reported rather than
// moving the cursor. A sequence broken by byte 1 is dropped, and the 1 is drawn. Huge counts clamp
// to the edges.
INSTANTIATE_TEST_SUITE_P(
    Codes, AnsReading,
    testing::Values(
        ArtCase{"ControlCodesAreGlyphs",
                Codes({'a', 1, 7, 8, 12, 127, 255, 219}),
                {Codes({'a', 1, 7, 8, 12, 127, 255, 219})}},
        ArtCase{"ZeroIsABlank", std::string("a\0b", 3), {"a b"}},
        ArtCase{"Byte26EndsTheArt",
                "ab\x1a"
                "cd",
                {"ab"}},
        ArtCase{"EscapeAloneIsDropped",
                "a\x1b"
                "7b",
                {"a7b"}},
        ArtCase{"ColoursAreDropped",
                Esc("0;1;33;44m") + "a" + Esc("5m") + "b" + Esc("m") + "c",
                {"abc"},
                {},
                true},
        ArtCase{"ResetAloneDropsNothing", Esc("0m") + "a" + Esc("m") + "b", {"ab"}},
        ArtCase{"ColoursByValue", Esc("1;255;0;0t") + "a", {"a"}, {}, true},
        ArtCase{"ModesChangeNothing", Esc("?7h") + Esc("?33h") + "a" + Esc("?25l"), {"a"}},
        ArtCase{"OtherSequencesArePassedOverAndTold",
                "ab" + Esc("2X") + Esc("3@") + Esc("?5C") + Esc("2X") + "c",
                {"abc"},
                {},
                false,
                "X@C"},
        ArtCase{"BrokenSequenceIsDropped",
                "a" + Esc("12") +
                    "\x01"
                    "b",
                {Codes({'a', 1, 'b'})}},
        ArtCase{"HugeNumbersStayInBounds", Esc("99999999999B") + Esc("99999999999A") + "x", {"x"}}),
    [](const auto& info) { return std::string(info.param.name); });

// From a row and column on; rows of the art below the window that hold
// something are told, as are the columns right of it.
INSTANTIATE_TEST_SUITE_P(
    Window, AnsReading,
    testing::Values(ArtCase{"RowsBelowAreTold",
                            std::string(26, '\n') + "x\r\n\r\n" + Esc("30;1H") + "y",
                            {},
                            {},
                            false,
                            "",
                            {27, 30, {}, 0}},
                    ArtCase{"BlanksBelowAreNothing", std::string(30, '\n') + "   ", {}},
                    ArtCase{"FromARow", "1\r\n2\r\n3\r\n4", {"3", "4"}, {80, {3, 1}}},
                    ArtCase{"FromAColumn", "abcdef", {"cdef"}, {80, {1, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- SAUCE ---------------------------------------------------------------------

// A screen written as ANSI art with a title, author and group reads back as
// the same screen with the same fields, for every code the export keeps.
TEST(AnsSauce, RoundTrip) {
  // The codes run 0 to 255 and then repeat cell after cell, so every byte value is written
  // somewhere on the screen.
  ScreenRowsText rows;
  int code = 0;
  for (std::string& row : rows) {
    for (int col = 0; col < 80; ++col) row.push_back(static_cast<char>(code++ % 256));
  }
  SauceRecord about;
  // Codes 130 and 219 check that bytes above 127 survive the record in both directions.
  about.title = Codes({'T', 'i', 't', 'r', 'e', ' ', 130, 't', 130, ' ', 219});
  about.author = "me";
  // Fills the 20-byte SAUCE group field exactly, so no padding or cutting is involved.
  about.group = std::string(20, 'g');
  about.date = "20240229";
  const ImportedAnsFile back = ReadAnsFile(FormatAnsFile(rows, about).bytes);
  ASSERT_TRUE(back.sauce);
  EXPECT_EQ(back.sauce->title, about.title);
  EXPECT_EQ(back.sauce->author, about.author);
  EXPECT_EQ(back.sauce->group, about.group);
  EXPECT_EQ(back.sauce->date, about.date);
  EXPECT_EQ(back.width, 80);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < 80; ++c) {
      // Codes that the export replaces come back as their replacements, so each expected cell is
      // the written code passed through AnsCode.
      EXPECT_EQ(back.art.rows[r][c],
                static_cast<char>(AnsCode(static_cast<std::uint8_t>(rows[r][c]))))
          << "row " << r + 1 << ", column " << c + 1;
    }
  }
  // The art is exactly one full screen, so nothing lies outside the window.
  EXPECT_EQ(back.art.leftOut, LeftOut{});
}

// Formats a record with the given width, then writes `comments` straight into byte 104, the
// record's comment count.
std::string Record(std::uint16_t width, int comments = 0) {
  SauceRecord sauce;
  sauce.title = "t";
  sauce.width = width;
  std::string record = FormatSauceRecord(sauce);
  // The comment count is set here rather than through SauceRecord, so the reader must honour
  // whatever the byte says.
  record[104] = static_cast<char>(comments);
  return record;
}

// The art ends at byte 26, or where the SAUCE record and its comments start;
// it is as wide as the record says.
TEST(AnsSauce, EndsTheArtAndGivesItsWidth) {
  // The "cd" after byte 26 never shows, even though the record follows it.
  EXPECT_EQ(ReadAnsFile("ab\x1a"
                        "cd" +
                        Record(80))
                .art.rows[0],
            Padded("ab"));
  // Without byte 26, the record at the end is still found and kept out of the art.
  EXPECT_EQ(ReadAnsFile("ab" + Record(80)).art.rows[0], Padded("ab"));
  // A count of 1 means one "COMNT" block of 64 bytes comes before the record, and it is kept out
  // of the art too.
  EXPECT_EQ(ReadAnsFile("ab" + ("COMNT" + std::string(64, 'c')) + Record(80, 1)).art.rows[0],
            Padded("ab"));
  // The record's width of 4 wraps "abcdef" after four columns.
  const ImportedAnsFile narrow = ReadAnsFile("abcdef" + Record(4));
  EXPECT_EQ(narrow.width, 4);
  EXPECT_EQ(narrow.art.rows[0], Padded("abcd"));
  EXPECT_EQ(narrow.art.rows[1], Padded("ef"));
  // A width of 0 in the record means none was given, and the art falls back to 80 columns.
  EXPECT_EQ(ReadAnsFile("abcdef" + Record(0)).width, 80);  // none given
  // The bytes begin with the signature but are far shorter than a record, so no record is read.
  EXPECT_FALSE(ReadAnsFile("SAUCE00 too short").sauce);
}

// size is the field length in characters. unshown holds a character that was left out because it
// has no place there, as a control code or a character without a code page 437 form. invalid marks
// input that is not UTF-8; the text stops before the bad byte.
struct SauceTextCase {
  const char* name;
  std::string utf8;
  std::size_t size;
  std::string text;
  bool cut = false;
  std::optional<char32_t> unshown = std::nullopt;
  bool invalid = false;
};

void PrintTo(const SauceTextCase& c, std::ostream* os) {
  *os << c.name;
}

class SauceTexts : public testing::TestWithParam<SauceTextCase> {};

// Checks the text and all three flags together, so a case that expects nothing unusual also fails
// if a flag is set.
TEST_P(SauceTexts, BecomeCodePage437) {
  const SauceText text = ToSauceText(GetParam().utf8, GetParam().size);
  EXPECT_EQ(text.text, GetParam().text);
  EXPECT_EQ(text.cut, GetParam().cut);
  EXPECT_EQ(text.unshown, GetParam().unshown);
  EXPECT_EQ(text.invalid, GetParam().invalid);
}

// U+00E9 becomes 130. Both the double and the heavy horizontal lines become 205, and the curly
// quotes become straight ones. Cutting counts characters: three two-byte accented letters in a
// field of 2 keep two codes and set cut.
INSTANTIATE_TEST_SUITE_P(
    AnsSauce, SauceTexts,
    testing::Values(SauceTextCase{"Ascii", "Title", 35, "Title"},
                    SauceTextCase{"AccentsAndLines", "Caf\u00e9 \u2550\u2501", 35,
                                  Codes({'C', 'a', 'f', 130, ' ', 205, 205})},
                    SauceTextCase{"CurlyQuotesNearest", "\u201cHi\u201d", 35, "\"Hi\""},
                    SauceTextCase{"CutToItsField", std::string(25, 'a'), 20, std::string(20, 'a'),
                                  true},
                    SauceTextCase{"CutCountsCharactersNotBytes", "\u00e9\u00e9\u00e9", 2,
                                  Codes({130, 130}), true},
                    SauceTextCase{"NoShape", "a\u2603b", 35, "ab", false, U'\u2603'},
                    SauceTextCase{"ControlCode", "a\tb", 35, "ab", false, U'\t'},
                    SauceTextCase{"NotUtf8",
                                  "a\xff"
                                  "b",
                                  35, "a", false, std::nullopt, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The real viewer ---------------------------------------------------------

// The art without its colour codes (ESC [ ... m), which the screen has no
// room for: what the viewer draws of it is what the screen should show.
std::string WithoutColours(const std::string& art) {
  // Drops only colour sequences: ESC '[' followed by digits or ';' and ending in 'm'.
  std::string out;
  for (std::size_t i = 0; i < art.size();) {
    if (art.compare(i, 2, "\x1b[") == 0) {
      std::size_t end = i + 2;
      while (end < art.size() &&
             (std::isdigit(static_cast<unsigned char>(art[end])) || art[end] == ';')) {
        ++end;
      }
      // If the final byte is not 'm', nothing is skipped: the ESC is copied on the line below and
      // scanning resumes at the next byte, so the rest of the sequence is copied unchanged.
      if (end < art.size() && art[end] == 'm') {
        i = end + 1;
        continue;
      }
    }
    // From the first byte 26 on, everything is appended untouched, so no byte of the SAUCE record
    // or its comments can be taken for a colour sequence.
    if (art[i] == '\x1a') return out + art.substr(i);  // the SAUCE record stays as it is
    out.push_back(art[i++]);
  }
  return out;
}

// The picture `ansilove` draws of `art`, `columns` wide.
DecodedPng ViewerPicture(const std::string& art, int columns) {
  // Uses fixed, relative file names, so each call overwrites the previous art, picture and output.
  WriteWholeFile("art.ans", art);
  // timeout bounds a hung viewer at 60 seconds, and -c gives it the art's width. Its messages are
  // captured so that a failure can report them.
  const std::string command = "timeout 60 ansilove -q -c " + std::to_string(columns) +
                              " -o art.png art.ans >viewer.txt 2>&1";
  if (std::system(command.c_str()) != 0) {
    DecodedPng failed;
    failed.error = ReadWholeFile("viewer.txt");
    return failed;
  }
  return DecodePng(ReadWholeFile("art.png"));
}

// Running totals over every window of every file, printed as a summary when the test ends.
struct Comparison {
  long windows = 0, rows = 0, pixels = 0, differing = 0;
};

// Compares our picture of the window of `art` from row `fromRow` with the
// same 24 rows of the viewer's picture, pixel for pixel (rows the viewer
// did not draw are black). Cells are 8 by 16 pixels in both.
void CompareWindow(const std::string& art, const DecodedPng& viewer, int width, int fromRow,
                   Comparison& figures) {
  // Reads the art with a window that starts at row fromRow, column 1.
  const ImportedAnsFile imported = ReadAnsFile(art, {fromRow, 1});
  ASSERT_EQ(imported.width, width);
  const DecodedPng ours = DecodePng(RenderPng(imported.art.rows, {}).bytes);
  ASSERT_TRUE(ours.ok) << ours.error;
  // The viewer's picture can be narrower than 80 cells, as with art 40 columns wide; our pixels
  // right of it must then be black.
  const unsigned columns = std::min(80u, viewer.width / 8);
  long differing = 0;
  for (unsigned y = 0; y < ours.height; ++y) {
    // Where our window's first pixel row falls in the viewer's picture: fromRow 20 with 16-pixel
    // cells gives 19 * 16 = 304.
    const unsigned viewerY = (fromRow - 1) * 16 + y;
    for (unsigned x = 0; x < ours.width; ++x) {
      // Both pictures are RGB, 3 bytes per pixel, stored row after row.
      const std::size_t at = (static_cast<std::size_t>(y) * ours.width + x) * 3;
      std::uint8_t want[3] = {0, 0, 0};
      if (viewerY < viewer.height && x < columns * 8) {
        const std::size_t v = (static_cast<std::size_t>(viewerY) * viewer.width + x) * 3;
        std::copy_n(&viewer.rgb[v], 3, want);
      }
      if (!std::equal(want, want + 3, &ours.rgb[at])) {
        // Every differing pixel is counted, but only the first five in a window are reported, to
        // keep the failure output readable.
        if (differing++ < 5) {
          ADD_FAILURE() << "row " << fromRow + y / 16 << ", column " << x / 8 + 1
                        << " differs (pixel " << x << "," << y << ")";
        }
      }
    }
  }
  ++figures.windows;
  // Counts 24 rows per window, the height of our picture.
  figures.rows += 24;
  figures.pixels += static_cast<long>(ours.width) * ours.height;
  figures.differing += differing;
}

// The art's rows as the viewer drew them.
int RowsDrawn(const DecodedPng& viewer) {
  return static_cast<int>(viewer.height / 16);
}

// The viewer is told the art's width, which it reads from the SAUCE record
// only together with the record's letter spacing and aspect ratio.
void CompareWithTheViewer(const std::string& art, Comparison& figures) {
  // The width comes from the SAUCE record, or 80 when the record gives none.
  const int width = ReadAnsFile(art).width;
  const DecodedPng viewer = ViewerPicture(WithoutColours(art), width);
  ASSERT_TRUE(viewer.ok) << viewer.error;
  // Compares the first 24 rows. If the viewer drew more than 24 rows, it also compares the last
  // 24, and past 48 rows a window from row 20 as well. For 60 drawn rows, the windows start at
  // rows 1, 37 and 20.
  CompareWindow(art, viewer, width, 1, figures);
  if (RowsDrawn(viewer) > 24) CompareWindow(art, viewer, width, RowsDrawn(viewer) - 23, figures);
  if (RowsDrawn(viewer) > 48) CompareWindow(art, viewer, width, 20, figures);
}

bool Installed(const char* program) {
  // command -v exits with 0 only when the shell finds the program.
  return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// Every piece of art that Debian's ansilove package ships, read as the viewer
// draws it without its colours: the first 24 rows, the last 24 and some in
// between.
TEST(AnsInViewer, TheViewersOwnExamplesLookTheSame) {
  ASSERT_TRUE(Installed("ansilove")) << "ansilove is not installed";
  const std::filesystem::path examples = "/usr/share/doc/ansilove/examples";
  std::vector<std::filesystem::path> files;
  // Collects the .ans files from the whole tree of examples, then sorts them so that the run and
  // its trace order are the same every time.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(examples)) {
    if (entry.path().extension() == ".ans") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty()) << "no examples in " << examples;
  ScratchDir dir;
  Comparison figures;
  for (const std::filesystem::path& file : files) {
    SCOPED_TRACE(file.string());
    CompareWithTheViewer(ReadWholeFile(file), figures);
  }
  // The summary shows how much was compared even when the test passes.
  std::cout << files.size() << " examples, " << figures.windows << " windows, " << figures.rows
            << " rows, " << figures.pixels << " pixels compared, " << figures.differing
            << " differ\n";
  EXPECT_EQ(figures.differing, 0);
}

// Art of our own that uses each cursor sequence, in the ways art files do.
std::vector<std::pair<std::string, std::string>> CursorArt() {
  const auto esc = [](const std::string& sequence) { return "\x1b[" + sequence; };
  std::vector<std::pair<std::string, std::string>> art;
  // Includes counts of 0, which act as 1, and counts large enough to be clamped, such as 9A from
  // row 1.
  art.emplace_back("up and down", "top\r\n\r\n\r\nbottom" + esc("2A") + "mid" + esc("A") + "hi" +
                                      esc("9A") + "roof" + esc("B") + "x" + esc("3B") + "low" +
                                      esc("0A") + "o" + esc("0B") + "u");
  // 99D clamps at column 1. From column 2, 79C ends just past the last column, so 'H' wraps; 120C
  // then stops past the last column again.
  art.emplace_back("right and left", "a" + esc("10C") + "b" + esc("C") + "c" + esc("0C") + "d" +
                                         esc("3D") + "E" + esc("D") + "F" + esc("99D") + "G" +
                                         esc("79C") + "H" + esc("120C") + "I\r\n" + esc("5C") +
                                         "J");
  // "2;5;9H" carries an extra parameter. 30;80H goes below the 24-row window at the last column,
  // so "fg" wraps.
  art.emplace_back("positions", "0" + esc("5;10H") + "a" + esc("H") + "b" + esc("3;70f") + "c" +
                                    esc(";40H") + "d" + esc("7;H") + "e" + esc("30;80H") + "fg" +
                                    esc("2;5;9H") + "h" + esc("12;12f") + "i");
  art.emplace_back("save and restore", "ab" + esc("s") + esc("10;10H") + "far" + esc("u") + "cd" +
                                           esc("1;78H") + "xyz" + esc("s") + esc("5;5H") + "q" +
                                           esc("u") + "w");
  // Covers a full row followed by CR LF, text that wraps into the next row, and sequences that
  // come while the cursor stands past column 80.
  art.emplace_back("wrap", std::string(80, '#') + "\r\n" + std::string(80, '=') + "next" +
                               std::string(76, '-') + esc("C") + "after" + std::string(75, '.') +
                               esc("2D") + "back\r\nend");
  std::string glyphs;
  // Leaves out 9, 10 and 13, which move the cursor, 26, which ends the art, and 27, which starts
  // sequences; every other code below 32 must show as a glyph.
  for (int code = 1; code < 32; ++code) {
    if (code != 9 && code != 10 && code != 13 && code != 26 && code != 27)
      glyphs += static_cast<char>(code);
  }
  art.emplace_back("control codes and colours",
                   esc("1;33;44m") + glyphs + "\x7f" + std::string("\0x\0", 3) + esc("0m") +
                       "\r\n" + esc("5;31m") + "blink\x1b" + "7" + esc("m") + "\r\n" + esc("2J") +
                       "after the clear" + esc("3;3H") + "\xdb\xb0\xb1\xb2");
  // A walk of every kind at once, the same each run.
  std::string walk;
  // A fixed seed and linear congruential step make the walk identical on every run. next(bound)
  // takes the upper bits of the state, reduced to 0 to bound-1.
  unsigned seed = 17;
  const auto next = [&seed](unsigned bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % bound;
  };
  for (int step = 0; step < 600; ++step) {
    // Values 0 to 6 pick a sequence or a line end; the remaining three of ten add up to 11 bytes
    // in the range 33 to 254.
    switch (next(10)) {
      case 0:
        walk += esc(std::to_string(next(4)) + "A");
        break;
      case 1:
        walk += esc(std::to_string(next(4)) + "B");
        break;
      case 2:
        walk += esc(std::to_string(next(30)) + "C");
        break;
      case 3:
        walk += esc(std::to_string(next(30)) + "D");
        break;
      case 4:
        walk += esc(std::to_string(1 + next(40)) + ";" + std::to_string(1 + next(80)) +
                    (next(2) != 0 ? "H" : "f"));
        break;
      case 5:
        walk += esc(next(2) != 0 ? "s" : "u");
        break;
      case 6:
        walk += "\r\n";
        break;
      default:
        for (unsigned n = next(12); n > 0; --n) walk += static_cast<char>(33 + next(222));
    }
  }
  // Strips byte 26, which would end the art partway through, and byte 127 from the random text.
  std::erase(walk, '\x1a');
  std::erase(walk, '\x7f');
  art.emplace_back("a walk of them all", walk);
  // Only the width is set. The 100 'w' bytes wrap over 40-column rows, 50C stops past column 40,
  // and "abcd" at column 38 wraps after "abc".
  SauceRecord forty;
  forty.width = 40;
  art.emplace_back("forty columns wide by its SAUCE record",
                   std::string(100, 'w') + "\r\n" + std::string(40, '=') + "\r\nx" + esc("50C") +
                       "y" + esc("3;38H") + "abcd\x1a" + FormatSauceRecord(forty));
  return art;
}

TEST(AnsInViewer, ArtUsingEachCursorSequenceLooksTheSame) {
  // Fails rather than skips when the viewer is missing.
  ASSERT_TRUE(Installed("ansilove")) << "ansilove is not installed";
  ScratchDir dir;
  Comparison figures;
  const auto art = CursorArt();
  for (const auto& [name, bytes] : art) {
    SCOPED_TRACE(name);
    CompareWithTheViewer(bytes, figures);
  }
  std::cout << art.size() << " files of our own, " << figures.windows << " windows, "
            << figures.rows << " rows, " << figures.pixels << " pixels compared, "
            << figures.differing << " differ\n";
  EXPECT_EQ(figures.differing, 0);
}

}  // namespace
}  // namespace tg::test
