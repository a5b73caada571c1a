/*
 * Tests drawing box frames into the document. Home marks a corner for a single-line frame,
 * Ctrl+Home one for a double-line frame and Alt+Home one for the special box. PgDn at a cell below
 * and to the right of the mark draws the frame there and clears the mark. HasBox reads document
 * cells and hands them to IsFrame. A PgDn in any other place, or with no mark, changes nothing and
 * keeps any mark.
 */
#include <gtest/gtest.h>

#include "support/BoxShapes.h"
#include "support/Cases.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"

namespace tg::test {
namespace {

using test::PrintTo;

// Whether the document holds the frame of a box from (top, left) to (bottom,
// right), its corners meeting its sides.
testing::AssertionResult HasBox(const Harness& h, int top, int left, int bottom, int right,
                                bool doubled) {
  // Turns the 1-based column into a string index and reads the cell as an unsigned byte, so codes
  // above 127 compare as numbers rather than as negative chars.
  const auto at = [&h](int row, int col) {
    return static_cast<std::uint8_t>(h.DocRow(row)[col - 1]);
  };
  return IsFrame(at, top, left, bottom, right, doubled, doubled);
}

TEST(Boxes, SingleBoxFrameAndCursorOnLowerRightCorner) {
  Harness h;
  MoveTo(h, 3, 10);
  h.Press({keys::Home});
  // Marking rings the bell exactly once. Later tests count on this single bell to show that PgDn
  // itself stays silent.
  EXPECT_EQ(h.display().bells(), 1u) << "marking beeps";
  EXPECT_EQ(h.DocRow(3), std::string(80, ' ')) << "nothing drawn at the mark";
  MoveTo(h, 6, 14);
  h.Press({keys::PgDn});
  EXPECT_TRUE(HasBox(h, 3, 10, 6, 14, false));
  // The inside of the box is columns 11 to 13 (indices 10 to 12) of the rows between the top and
  // bottom.
  EXPECT_EQ(h.DocRow(4).substr(10, 3), "   ") << "the inside stays blank";
  EXPECT_EQ(h.DocRow(5).substr(10, 3), "   ");
  EXPECT_EQ(h.Cursor(), std::make_pair(6, 14));
  EXPECT_EQ(h.display().cursor().row, 6);
  EXPECT_EQ(h.display().cursor().col, 14);
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  // Drawing a box clears the mark, so kind goes back to kNone.
  EXPECT_EQ(h.editor().boxMark.kind, BoxMark::Kind::kNone);
}

TEST(Boxes, FrameOverwritesWhatLiesUnderItAndLeavesTheInside) {
  Harness h;
  MoveTo(h, 2, 1);
  // Typing 240 dots from (2, 1) fills rows 2 to 4 completely, because text wraps at column 80.
  h.Type(std::string(80 * 3, '.'));  // rows 2 to 4 full of dots
  MoveTo(h, 2, 2);
  h.Press({keys::CtrlHome});
  MoveTo(h, 4, 4);
  h.Press({keys::PgDn});
  EXPECT_TRUE(HasBox(h, 2, 2, 4, 4, true));
  for (int row = 2; row <= 4; ++row) {
    // Indices 0 and 4 are columns 1 and 5, just outside the frame's left and right columns, 2 and
    // 4.
    EXPECT_EQ(h.DocRow(row)[0], '.') << "row " << row;
    EXPECT_EQ(h.DocRow(row)[4], '.') << "row " << row;
  }
  EXPECT_EQ(h.DocRow(3)[2], '.') << "the inside is left as it was";
}

struct RefusedCase {
  const char* name;
  int row, col;  // where PgDn is pressed; the mark is at 5, 10
};

class RefusedBoxes : public testing::TestWithParam<RefusedCase> {};

// Each case puts PgDn on the mark's row or column, or above or left of it. None of them is
// strictly below and right of (5, 10).
TEST_P(RefusedBoxes, ChangeNothingAndKeepTheMark) {
  Harness h;
  MoveTo(h, 5, 10);
  h.Press({keys::Home});
  MoveTo(h, GetParam().row, GetParam().col);
  h.Press({keys::PgDn});
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(h.DocRow(row), std::string(80, ' '));
  EXPECT_EQ(h.Cursor(), std::make_pair(GetParam().row, GetParam().col));
  EXPECT_EQ(h.display().bells(), 1u) << "a refused box is silent";
  // The mark is still there: further down and right the box is drawn.
  MoveTo(h, 7, 12);
  h.Press({keys::PgDn});
  EXPECT_TRUE(HasBox(h, 5, 10, 7, 12, false));
}

INSTANTIATE_TEST_SUITE_P(Boxes, RefusedBoxes,
                         testing::Values(RefusedCase{"OnTheMark", 5, 10},
                                         RefusedCase{"SameRow", 5, 20},
                                         RefusedCase{"SameColumn", 9, 10},
                                         RefusedCase{"LeftOfMark", 8, 4},
                                         RefusedCase{"AboveMark", 2, 15}),
                         CaseName());

// A PgDn with no mark does nothing. After a box is drawn the mark is gone, so a second PgDn at (8,
// 8) also draws nothing.
TEST(Boxes, PgDnWithoutMarkAndSecondPgDnDoNothing) {
  Harness h;
  MoveTo(h, 4, 4);
  h.Press({keys::PgDn});
  EXPECT_EQ(h.DocRow(4), std::string(80, ' '));
  h.Press({keys::Home});
  MoveTo(h, 5, 5);
  h.Press({keys::PgDn});
  const std::string row5 = h.DocRow(5);
  MoveTo(h, 8, 8);
  h.Press({keys::PgDn});
  EXPECT_EQ(h.DocRow(8), std::string(80, ' '));
  EXPECT_EQ(h.DocRow(5), row5);
}

// The Ctrl+Home mark at (3, 10) replaces the Home mark at (1, 1). A box 2 × 2 in size has corners
// and no sides.
TEST(Boxes, SmallestBoxIsFourCornersAndLatestMarkWins) {
  Harness h;
  MoveTo(h, 1, 1);
  h.Press({keys::Home});
  MoveTo(h, 3, 10);
  h.Press({keys::CtrlHome});
  MoveTo(h, 4, 11);
  h.Press({keys::PgDn});
  EXPECT_TRUE(HasBox(h, 3, 10, 4, 11, true)) << "only the four corners";
  EXPECT_EQ(h.DocRow(1), std::string(80, ' '));
}

// A frame may span all of rows 1 to 24, but it never reaches row 25, which keeps its labels.
TEST(Boxes, WholeEditingAreaFrameLeavesRow25Alone) {
  Harness h;
  h.Press({keys::Home});
  MoveTo(h, 24, 80);
  h.Press({keys::PgDn});
  EXPECT_TRUE(HasBox(h, 1, 1, 24, 80, false));
  EXPECT_EQ(h.ScreenRow(25).substr(0, 8), "1Help   ");
}

// With no special-box choice made yet, every field is empty. PgDn then writes nothing, but it
// still moves the cursor and clears the mark.
TEST(Boxes, SpecialBoxBeforeAnyChoiceWritesNothingButMovesTheCursor) {
  Harness h;
  MoveTo(h, 2, 2);
  h.Type("ab");
  MoveTo(h, 2, 2);
  h.Press({keys::AltHome});
  MoveTo(h, 5, 9);
  h.Press({keys::PgDn});
  EXPECT_EQ(h.DocRow(2).substr(0, 4), " ab ");
  EXPECT_EQ(h.Cursor(), std::make_pair(5, 9));
  EXPECT_EQ(h.editor().boxMark.kind, BoxMark::Kind::kNone);
}

}  // namespace
}  // namespace tg::test
