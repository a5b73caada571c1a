/*
 * Drives a Harness editor with key presses and checks the 80-column, 24-row document and its
 * display after row edits: Ins and Del shifting characters within a row, Alt+Ins and Alt+Del
 * inserting and removing rows, the Alt+R ruler overlay, horizontal centring with Ctrl+C and Alt+C,
 * and vertical centring with Alt+V. Each test places text with Type and MoveTo, presses keys, then
 * compares DocRow with ScreenRow or DisplayMirrorsDocument, and several also check that the cursor
 * stayed put. Parameterised cases carry the expected rows or columns, with PrintTo overloads and
 * name lambdas to label them.
 */
#include <gtest/gtest.h>

#include "support/Cases.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"

namespace tg::test {
namespace {

using test::PrintTo;

// Eighty different characters fill a whole row, so any shift shows exactly which character went
// where and which one fell off.
const std::string kDigits =
    "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-=[];',./`~!@#$%^&";

// Row 1 holds kDigits; the cursor is brought to (1, col).
void WriteRowAndGoTo(Harness& h, int col) {
  ASSERT_EQ(kDigits.size(), 80u);
  h.Type(kDigits);
  MoveTo(h, 1, col);
}

struct CharCase {
  const char* name;
  KeyEvent key;
  int col;
  std::string expected;
};

class CharacterEditing : public testing::TestWithParam<CharCase> {};

TEST_P(CharacterEditing, ShiftsTheRowAndKeepsItEightyLong) {
  Harness h;
  WriteRowAndGoTo(h, GetParam().col);
  h.Press({GetParam().key});
  EXPECT_EQ(h.DocRow(1), GetParam().expected);
  EXPECT_EQ(h.ScreenRow(1), GetParam().expected);
  EXPECT_EQ(h.Cursor(), std::make_pair(1, GetParam().col));
}

// The row stays 80 long, so Ins at column 5 keeps the first four characters, adds a blank, and
// keeps only the next 75, which drops the last character; Del pads the end with one blank.
INSTANTIATE_TEST_SUITE_P(
    RowEditing, CharacterEditing,
    testing::Values(
        CharCase{"InsAtColumn1", keys::Ins, 1, " " + kDigits.substr(0, 79)},
        CharCase{"InsInMiddle", keys::Ins, 5, kDigits.substr(0, 4) + " " + kDigits.substr(4, 75)},
        CharCase{"InsAtColumn80", keys::Ins, 80, kDigits.substr(0, 79) + " "},
        CharCase{"DelAtColumn1", keys::Del, 1, kDigits.substr(1) + " "},
        CharCase{"DelInMiddle", keys::Del, 5, kDigits.substr(0, 4) + kDigits.substr(5) + " "},
        CharCase{"DelAtColumn80", keys::Del, 80, kDigits.substr(0, 79) + " "}),
    CaseName());

// Writes the row number's letter at the start of each of rows 1 to 24.
void LetterRows(Harness& h) {
  // Row 1 gets 'a' and row 24 gets 'x', so each row's first character tells where it came from
  // after rows move.
  for (int row = 1; row <= 24; ++row) {
    MoveTo(h, row, 1);
    h.Press({keys::Char(static_cast<char>('a' + row - 1))});
  }
}

TEST(RowEditing, AltInsInsertsABlankRowAndLosesRow24) {
  Harness h;
  LetterRows(h);
  MoveTo(h, 1, 5);
  h.Press({keys::AltIns});
  EXPECT_EQ(h.DocRow(1), std::string(80, ' '));
  EXPECT_EQ(h.DocRow(2)[0], 'a');
  // Inserting at row 1 pushes every row down one, so row 24 now holds the old row 23 ('w') and the
  // old 'x' is lost rather than moved to row 25.
  EXPECT_EQ(h.DocRow(24)[0], 'w');
  EXPECT_EQ(h.DocRow(25), std::string(80, ' '));
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 5));
}

TEST(RowEditing, AltDelRemovesTheRowAndBlanksRow24) {
  Harness h;
  LetterRows(h);
  MoveTo(h, 3, 1);
  h.Press({keys::AltDel});
  // Removing row 3 ('c') moves 'd' up into its place, and 'x' moves up from row 24 to row 23.
  EXPECT_EQ(h.DocRow(3)[0], 'd');
  EXPECT_EQ(h.DocRow(23)[0], 'x');
  EXPECT_EQ(h.DocRow(24), std::string(80, ' '));
  MoveTo(h, 24, 1);
  h.Press({keys::AltIns, keys::AltDel});  // on row 24 both only blank it
  EXPECT_EQ(h.DocRow(23)[0], 'x');
  EXPECT_TRUE(h.DisplayMirrorsDocument());
}

TEST(RowEditing, RulerCoversTheDisplayRowOnlyUntilRedrawn) {
  Harness h;
  h.Type("keep me");
  MoveTo(h, 1, 4);
  h.Press({keys::Alt('r')});
  EXPECT_EQ(h.ScreenRow(1), h.editor().ruler);
  EXPECT_EQ(h.DocRow(1).substr(0, 8), "keep me ");
  EXPECT_EQ(h.display().cursor().col, 4);
  // Counting repaints before F7 lets the test prove that exactly one full repaint replaced the
  // ruler.
  const unsigned repaints = h.display().repaints();
  h.Press({keys::F(7)});
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  // The terminal shows every cell afresh, whatever else wrote over it.
  EXPECT_EQ(h.display().repaints(), repaints + 1);
}

struct CentreCase {
  int length;
  int first, last;  // where the text lands
};
void PrintTo(const CentreCase& c, std::ostream* os) {
  *os << "length " << c.length;
}

class CentreLine : public testing::TestWithParam<CentreCase> {};

TEST_P(CentreLine, PutsTextOfEachLengthWhereItBelongs) {
  const CentreCase& c = GetParam();
  std::string text;
  for (int i = 0; i < c.length; ++i) text += static_cast<char>('A' + i % 26);
  Harness h;
  // Starting at column 81 - length places the text flush against column 80, so centring always has
  // to move it left; a length of 80 starts at column 1.
  MoveTo(h, 24, 81 - c.length);  // text at the right end of the last row
  h.Type(text);
  MoveTo(h, 24, 1);
  h.Press({keys::Ctrl('c')});
  const std::string row = h.DocRow(24);
  EXPECT_EQ(row.find_first_not_of(' ') + 1, static_cast<std::size_t>(c.first)) << "first column";
  EXPECT_EQ(row.find_last_not_of(' ') + 1, static_cast<std::size_t>(c.last)) << "last column";
  EXPECT_EQ(row.substr(static_cast<std::size_t>(c.first - 1), text.size()), text);
  EXPECT_EQ(row.size(), 80u);
  EXPECT_EQ(h.ScreenRow(24), row);
  EXPECT_EQ(h.ScreenRow(23), std::string(80, ' ')) << "no other row moves";
}

// For example, two characters end up at columns 40 to 41 and three at 39 to 41, while 79
// characters fill columns 1 to 79 and leave column 80 blank.
INSTANTIATE_TEST_SUITE_P(RowEditing, CentreLine,
                         testing::Values(CentreCase{1, 40, 40}, CentreCase{2, 40, 41},
                                         CentreCase{3, 39, 41}, CentreCase{4, 39, 42},
                                         CentreCase{5, 39, 43}, CentreCase{6, 38, 43},
                                         CentreCase{7, 37, 43}, CentreCase{9, 37, 45},
                                         CentreCase{77, 3, 79}, CentreCase{78, 2, 79},
                                         CentreCase{79, 1, 79}, CentreCase{80, 1, 80}),
                         [](const testing::TestParamInfo<CentreCase>& info) {
                           return "Length" + std::to_string(info.param.length);
                         });

// Alt+C centres every non-blank row, not just the cursor's row. The 7-character row 3 lands at
// columns 37 to 43, as in the CentreLine case of length 7, and the lone "x" lands at column 40.
TEST(RowEditing, CentringKeepsInnerBlanksAndSkipsBlankRows) {
  Harness h;
  MoveTo(h, 3, 60);
  h.Type("AB   CD");
  MoveTo(h, 7, 2);
  h.Type("x");
  MoveTo(h, 5, 9);
  h.Press({keys::Alt('c')});
  EXPECT_EQ(h.DocRow(3).substr(36, 7), "AB   CD");
  EXPECT_EQ(h.DocRow(3).find_first_not_of(' '), 36u);
  EXPECT_EQ(h.DocRow(7).find_first_not_of(' '), 39u);
  EXPECT_EQ(h.DocRow(5), std::string(80, ' '));
  EXPECT_EQ(h.Cursor(), std::make_pair(5, 9));
  EXPECT_TRUE(h.DisplayMirrorsDocument());
}

struct VerticalCase {
  int firstRow, lastRow;  // the block before
  int newFirst;           // its first row after Alt+V
};
void PrintTo(const VerticalCase& c, std::ostream* os) {
  *os << "rows " << c.firstRow << " to " << c.lastRow;
}

class CentreVertically : public testing::TestWithParam<VerticalCase> {};

TEST_P(CentreVertically, MovesTheBlockAsAWhole) {
  const VerticalCase& c = GetParam();
  Harness h;
  MoveTo(h, c.firstRow, 1);
  h.Type("first");
  MoveTo(h, c.lastRow, 1);
  h.Type("last");
  h.Press({keys::Alt('v')});
  const int height = c.lastRow - c.firstRow + 1;
  for (int row = 1; row <= 24; ++row) {
    std::string expected(80, ' ');
    // With a one-row block, "last" is typed over "first" on the same row, which leaves "lastt".
    if (height == 1 && row == c.newFirst) {
      expected.replace(0, 5, "lastt");  // "last" typed over "first"
    } else if (row == c.newFirst) {
      expected.replace(0, 5, "first");
    } else if (row == c.newFirst + height - 1) {
      expected.replace(0, 4, "last");
    }
    EXPECT_EQ(h.DocRow(row), expected) << "row " << row;
  }
  EXPECT_TRUE(h.DisplayMirrorsDocument());
}

// The block moves as a whole. For example, rows 4 to 5 (height 2) start at row 13, rows 20 to 24
// (height 5) start at row 11, and rows 1 to 16 start at row 5.
INSTANTIATE_TEST_SUITE_P(RowEditing, CentreVertically,
                         testing::Values(VerticalCase{1, 1, 13}, VerticalCase{4, 5, 13},
                                         VerticalCase{1, 3, 12}, VerticalCase{20, 24, 11},
                                         VerticalCase{2, 9, 9}, VerticalCase{1, 16, 5},
                                         VerticalCase{2, 24, 2}, VerticalCase{1, 24, 1},
                                         VerticalCase{3, 23, 3}, VerticalCase{5, 16, 7}),
                         [](const testing::TestParamInfo<VerticalCase>& info) {
                           return "Rows" + std::to_string(info.param.firstRow) + "To" +
                                  std::to_string(info.param.lastRow);
                         });

// The ruler drawn first serves as a witness: if Alt+V had redrawn the screen, the ruler would be
// gone from screen row 1.
TEST(RowEditing, AltVOnBlankScreenDoesNotEvenRedraw) {
  Harness h;
  h.Press({keys::Alt('r')});
  h.Press({keys::Alt('v')});
  EXPECT_EQ(h.ScreenRow(1), h.editor().ruler) << "no redraw removed the ruler";
}

}  // namespace
}  // namespace tg::test
