/*
 * Checks that a Picture built from a PictureSource places its glyph rows at its top and left on a
 * Display, taking each cell's attribute from the colour letters through the legend and the plain
 * attribute elsewhere. It also checks that every code page 437 glyph reads back as its own code.
 * Malformed sources must be refused with a PictureFault whose message names the picture and then
 * the row, column or span at fault.
 */
#include "screenkit/Picture.h"

#include <gtest/gtest.h>

#include <string>

#include "screenkit/Cp437.h"
#include "support/Cases.h"

namespace tg::test {
namespace {

using test::PrintTo;

// Colour letters used below: a cell marked 'n' draws with attribute 7, and one marked 'r' with
// 112.
constexpr Ink kLegend[] = {{'n', 7}, {'r', 112}};

TEST(Picture, DrawsItsCellsWhereItStandsAndNothingElse) {
  // Three rows of four glyphs at top 3, left 76 cover rows 3 to 5 and columns 76 to 79. The colour
  // rows "   r", "" and " nn" set column 79 of row 3 and columns 77 to 78 of row 5; every other
  // cell uses the plain attribute 30.
  const Picture picture({.name = "sample",
                         .top = 3,
                         .left = 76,
                         .glyphs = R"(
╔═╗ 
║☺║x
╚═╝ 
)",
                         .plain = 30,
                         .colours = R"(
   r

 nn
)",
                         .legend = kLegend});
  Display display;
  // Moved away from the picture first, so the check at the end shows that drawing leaves the
  // cursor where it was.
  display.MoveCursor(5, 9);
  DrawPicture(display, picture);
  const std::string rows[] = {"\xc9\xcd\xbb ", "\xba\x01\xbax", "\xc8\xcd\xbc "};
  // These are the attributes traced from the colour rows above, with 30 wherever no letter is
  // given.
  const std::uint8_t attrs[3][4] = {{30, 30, 30, 112}, {30, 30, 30, 30}, {30, 7, 7, 30}};
  for (int row = 1; row <= Display::kRows; ++row) {
    for (int col = 1; col <= Display::kCols; ++col) {
      Cell want;  // a blank in the normal attribute, as the display starts
      // Only the 3 by 4 block may differ from a fresh display; every other cell must keep its
      // starting value.
      if (row >= 3 && row <= 5 && col >= 76 && col <= 79) {
        // Indexes start from 0 at row 3 and column 76 of the display.
        want.ch = static_cast<std::uint8_t>(rows[row - 3][static_cast<std::size_t>(col - 76)]);
        want.attr = attrs[row - 3][col - 76];
      }
      EXPECT_EQ(display.at(row, col), want) << row << "," << col;
    }
  }
  EXPECT_EQ(display.cursor().row, 5);
  EXPECT_EQ(display.cursor().col, 9);
}

TEST(Picture, EveryGlyphReadsBackAsItsOwnCode) {
  // Codes 1 to 254, fifteen to a row (0 shares its blank with 32; 255 is refused below).
  std::string glyphs = "\n";
  // A line break after every multiple of 15 puts code c at row (c - 1) / 15 + 1 and column (c - 1)
  // % 15 + 1. Code 16, for example, is at row 2, column 1.
  for (int code = 1; code <= 254; ++code) {
    cp437::AppendUtf8(static_cast<std::uint8_t>(code), glyphs);
    if (code % 15 == 0) glyphs += '\n';
  }
  // 254 is 16 × 15 + 14, so row 17 holds 14 codes. The blank pads it to 15, because rows of
  // unequal width are refused (see RowTooShort).
  glyphs += " \n";  // the last row: 241 to 254 and a blank
  const Picture picture({.name = "all codes", .glyphs = glyphs});
  ASSERT_EQ(picture.rows(), 17);
  ASSERT_EQ(picture.cols(), 15);
  for (int code = 1; code <= 254; ++code) {
    EXPECT_EQ(picture.at((code - 1) / 15 + 1, (code - 1) % 15 + 1).ch, code);
  }
  EXPECT_EQ(picture.at(17, 15).ch, ' ');
}

struct FaultCase {
  const char* name;
  PictureSource source;
  const char* message;  // what the fault's message says after the picture's name
};

class PictureFaults : public testing::TestWithParam<FaultCase> {};

// Every source is named "p", so every message must start with `picture "p", `. An exception of any
// other type escapes the catch and fails the test.
TEST_P(PictureFaults, AreRefusedWithWhereAndWhy) {
  const FaultCase& c = GetParam();
  try {
    const Picture picture(c.source);
    // Reached only if the constructor returned normally.
    ADD_FAILURE() << "read without a fault";
  } catch (const PictureFault& fault) {
    EXPECT_EQ(std::string(fault.what()), std::string("picture \"p\", ") + c.message);
  }
}

// Spans in the messages are given from first to last: two glyphs placed from column 80 cover
// columns 80 to 81, one past the last column of the display.
INSTANTIATE_TEST_SUITE_P(
    Picture, PictureFaults,
    testing::Values(
        FaultCase{"GlyphWithoutCode",
                  {.name = "p", .glyphs = "\nab\na\u2603\n"},
                  "row 2, column 2: '\u2603' (U+2603) is the glyph of no code page 437 code"},
        FaultCase{
            "OtherFormOfAGlyph",
            {.name = "p", .glyphs = "\n\u03b2\n"},
            "row 1, column 1: '\u03b2' (U+03B2) stands for code 225: write '\u00df' (U+00DF)"},
        FaultCase{"NoBreakSpace",
                  {.name = "p", .glyphs = "\na\u00a0\n"},
                  "row 1, column 2: the no-break space (code 255) cannot be told from a blank"},
        FaultCase{"Tab",
                  {.name = "p", .glyphs = "\n\tx\n"},
                  "row 1, column 1: U+0009 is the glyph of no code page 437 code"},
        FaultCase{"CarriageReturn",
                  {.name = "p", .glyphs = "\nab\r\n"},
                  "row 1, column 3: U+000D is the glyph of no code page 437 code"},
        FaultCase{
            "NotUtf8", {.name = "p", .glyphs = "\na\xe2\x95\n"}, "row 1, column 2: not UTF-8"},
        FaultCase{"RowTooShort",
                  {.name = "p", .glyphs = "\n\u2554\u2557 \n\u255a\u255d\n"},
                  "row 2: 2 glyphs wide, row 1 3 (the blanks at the end of a row count)"},
        FaultCase{"RowTooLong",
                  {.name = "p", .glyphs = "\nab\nabc\n"},
                  "row 2: 3 glyphs wide, row 1 2 (the blanks at the end of a row count)"},
        FaultCase{"NoRows", {.name = "p", .glyphs = "\n"}, "has no rows"},
        FaultCase{"EmptyRow", {.name = "p", .glyphs = "\nab\n\nab\n"}, "row 2: empty"},
        FaultCase{"NoOpeningLineBreak",
                  {.name = "p", .glyphs = "ab\n"},
                  "the glyphs must start with a line break after R\"( and end with one before )\""},
        FaultCase{"NoClosingLineBreak",
                  {.name = "p", .glyphs = "\nab"},
                  "the glyphs must start with a line break after R\"( and end with one before )\""},
        FaultCase{"PastTheRightEdge",
                  {.name = "p", .top = 25, .left = 80, .glyphs = "\nab\n"},
                  "rows 25 to 25, columns 80 to 81 do not fit on the display"},
        FaultCase{"PastTheBottom",
                  {.name = "p", .top = 25, .glyphs = "\na\nb\n"},
                  "rows 25 to 26, columns 1 to 1 do not fit on the display"},
        FaultCase{"ColourNotInTheLegend",
                  {.name = "p", .glyphs = "\nabc\nabc\n", .colours = "\n\n n\n"},
                  "row 2, column 2 of the colours: 'n' (U+006E) is not in the legend"},
        FaultCase{"ColoursOfOtherRows",
                  {.name = "p", .glyphs = "\nabc\nabc\n", .colours = "\n\n", .legend = kLegend},
                  "the colours have 1 rows, the glyphs 2"},
        FaultCase{"ColoursWiderThanThePicture",
                  {.name = "p", .glyphs = "\nabc\n", .colours = "\nnnnn\n", .legend = kLegend},
                  "row 1 of the colours: wider than the picture"}),
    CaseName());

}  // namespace
}  // namespace tg::test
