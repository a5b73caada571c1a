/*
 * Tests the soft-key label line on row 25: ten fields of eight columns, each holding its number
 * and then a reverse-video label area. The tests check how labels are cut to fit, that hiding
 * blanks the row while keeping the labels, and that the editor's cursor and commands leave the row
 * alone.
 */
#include <gtest/gtest.h>

#include "core/SoftKeyLine.h"
#include "support/Harness.h"
#include "support/Keys.h"

namespace tg::test {
namespace {

// One character per column, R where the cell is kReverse and '.' otherwise, so a row's
// highlighting compares as a string.
std::string Attributes(const Display& display, int row) {
  std::string out;
  for (int col = 1; col <= Display::kCols; ++col) {
    out += display.at(row, col).attr == attr::kReverse ? 'R' : '.';
  }
  return out;
}

TEST(LabelLine, MainModeShowsTheTenLabels) {
  Harness h;
  EXPECT_EQ(h.ScreenRow(25),
            "1Help   2File   3AltBox 4Prog   5Xing   6Draw   7Redraw 8GRPH   9Init   10Exit  ");
  EXPECT_EQ(Attributes(h.display(), 25),
            ".RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR...RRRRR.");
}

TEST(LabelLine, FieldsAreCutToTheirWidthAndEmptyFieldsShowOnlyTheNumber) {
  Display display;
  SoftKeyLine line;
  line.Show(display);
  // The stored label keeps 15 of the 16 characters, while the display shows only the six that fit
  // field 1 and the five that fit beside "10".
  line.SetLabel(display, 1, "Sixteen-chars-xx");
  line.SetLabel(display, 10, "Longer");
  EXPECT_EQ(line.label(1), "Sixteen-chars-x");
  EXPECT_EQ(display.RowText(25),
            "1Sixtee 2       3       4       5       6       7       8       9       10Longe ");
  // Only fields holding a label are reversed: 8 columns for field 1, 64 plain columns for fields 2
  // to 9, then 8 for field 10, 80 in all.
  EXPECT_EQ(Attributes(display, 25), ".RRRRRR." + std::string(64, '.') + "..RRRRR.");
}

TEST(LabelLine, HiddenLineIsBlankAndKeepsItsLabels) {
  Display display;
  SoftKeyLine line;
  line.SetLabel(display, 2, "File");
  EXPECT_EQ(display.RowText(25), std::string(80, ' ')) << "hidden at first";
  line.Show(display);
  line.Hide(display);
  EXPECT_EQ(display.RowText(25), std::string(80, ' '));
  line.Show(display);
  EXPECT_EQ(display.RowText(25).substr(8, 8), "2File   ");
}

// Two Ups from row 1 wrap to row 24 and then 23, never 25; neither 200 typed characters nor F9
// disturbs the labels.
TEST(LabelLine, CursorNeverReachesRow25AndClearingKeepsLabels) {
  Harness h;
  h.Press({keys::Up, keys::Up});
  EXPECT_EQ(h.Cursor(), std::make_pair(23, 1));
  h.Type(std::string(200, 'q'));
  EXPECT_EQ(h.ScreenRow(25).substr(0, 8), "1Help   ");
  h.Press({keys::F(9)});
  EXPECT_EQ(h.ScreenRow(25).substr(0, 8), "1Help   ");
}

}  // namespace
}  // namespace tg::test
