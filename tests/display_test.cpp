/*
 * Tests Display's text area. Rows 1 to 24 wrap and scroll while row 25 never moves. After a full
 * row the cursor waits at column 80 until more text comes, and control codes are stored as
 * characters, with only Bell counted.
 */
#include "screenkit/Display.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(TextArea, WritingEightyCharactersOnRow24DoesNotScroll) {
  Display display;
  display.at(1, 1).ch = 'T';
  display.MoveCursor(24, 1);
  display.WriteText(std::string(80, 'b'));
  EXPECT_EQ(display.at(1, 1).ch, 'T');
  EXPECT_EQ(display.RowText(24), std::string(80, 'b'));
  EXPECT_EQ(display.cursor().col, 80) << "shown on column 80 until more text follows";

  // The 81st character is what triggers the scroll. It moves rows 1 to 24 up and lands at (24, 1).
  display.WriteText("c");  // now it scrolls rows 1 to 24 only
  EXPECT_EQ(display.RowText(23), std::string(80, 'b'));
  EXPECT_EQ(display.RowText(24), "c" + std::string(79, ' '));
  EXPECT_EQ(display.cursor().row, 24);
  EXPECT_EQ(display.cursor().col, 2);
}

TEST(TextArea, LongTextWrapsAndLineBreakOnLastRowScrolls) {
  Display display;
  display.FillRow(25, 'L', attr::kReverse);
  display.MoveCursor(3, 75);
  // From column 75, six characters fit through column 80, and the remaining four wrap to row 4.
  display.WriteText("0123456789");
  EXPECT_EQ(display.RowText(3).substr(74), "012345");
  EXPECT_EQ(display.RowText(4).substr(0, 5), "6789 ");

  display.at(2, 1).ch = 'S';
  display.MoveCursor(24, 10);
  // A line break on row 24 scrolls rows 1 to 24 up, so the 'S' from row 2 ends up on row 1.
  display.LineBreak();
  EXPECT_EQ(display.at(1, 1).ch, 'S');
  EXPECT_EQ(display.cursor().row, 24);
  EXPECT_EQ(display.cursor().col, 1);
  EXPECT_EQ(display.RowText(25), std::string(80, 'L')) << "row 25 never scrolls";
}

TEST(TextArea, ControlCodesAreStoredAsCharactersAndBellChangesNoCell) {
  Display display;
  // BEL, LF and CR land in three cells and move the cursor to column 4; none of them rings the
  // bell or moves to a new line.
  display.WriteText(std::string("\x07\x0a\x0d", 3));
  EXPECT_EQ(display.RowText(1).substr(0, 3), std::string("\x07\x0a\x0d", 3));
  EXPECT_EQ(display.cursor().col, 4);
  EXPECT_EQ(display.bells(), 0u);
  display.Bell();
  EXPECT_EQ(display.bells(), 1u);
  EXPECT_EQ(display.cursor().col, 4);
}

}  // namespace
}  // namespace tg
