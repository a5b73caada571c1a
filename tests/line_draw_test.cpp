/*
 * Tests line-draw mode, entered with F6. In this mode F3 puts the pen down or up, and F2 switches
 * single and double lines. Each cursor move made with the pen down writes a line piece into the
 * cell being left, turning corners and wrapping at the screen edges. Arms reads a piece back as
 * the sides it reaches (u, d, l, r, upper case when double). Other tests cover the label line,
 * dropped typed keys, editing commands still working, and which traps remain after F10 returns to
 * the main mode.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include "core/CursorKeys.h"
#include "core/Ruler.h"
#include "support/BoxShapes.h"
#include "support/Cases.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"
#include "support/Screens.h"

namespace tg::test {
namespace {

using test::PrintTo;

// The sides of its cell that the line character at (row, col) reaches.
std::string Arms(const Harness& h, int row, int col) {
  // The test's columns start at 1 but the row string at 0; the byte goes through uint8_t so codes
  // above 127 reach ArmsOf unsigned.
  return ArmsOf(static_cast<std::uint8_t>(h.DocRow(row)[col - 1]));
}

TEST(LineDraw, LabelsShowWhatTheTogglesWillDo) {
  Harness h;
  h.Press({keys::F(6)});
  EXPECT_EQ(h.ScreenRow(25),
            "1Help   2Dbl    3P-Dn   4Redraw 5Xing   6       7       8       9       10Main  ");
  // The labels offer the opposite of the current state: after F2 the style is double, so 2 offers
  // Sngl; after F3 the pen is down, so 3 offers P-Up.
  h.Press({keys::F(2), keys::F(3)});
  EXPECT_EQ(h.ScreenRow(25).substr(8, 16), "2Sngl   3P-Up   ");
  h.Press({keys::F(10)});
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
}

TEST(LineDraw, WorkedPathWithCornersAndWraps) {
  Harness h;
  MoveTo(h, 5, 10);
  // With the pen down at (5,10), three Rights fill columns 10 to 12 with horizontal pieces; column
  // 13 stays blank until the cursor leaves it.
  h.Press({keys::F(6), keys::F(3), keys::Right, keys::Right, keys::Right});
  for (int col = 10; col <= 12; ++col) EXPECT_EQ(Arms(h, 5, col), "lr") << "column " << col;
  EXPECT_EQ(h.DocRow(5)[12], ' ') << "the cell the cursor stops on is not written";
  EXPECT_EQ(h.Cursor(), std::make_pair(5, 13));
  h.Press({keys::Down});
  // Leaving (5,13) downward turns its piece into one joining the side the path came in by (left)
  // to the side it leaves by (down).
  EXPECT_EQ(Arms(h, 5, 13), "dl");
  EXPECT_EQ(h.Cursor(), std::make_pair(6, 13));
  h.Press({keys::Left});
  // (6,13) was entered from above and is left leftward, so it joins up and left.
  EXPECT_EQ(Arms(h, 6, 13), "ul");
  EXPECT_EQ(h.Cursor(), std::make_pair(6, 12));
  EXPECT_TRUE(h.DisplayMirrorsDocument());
}

// A path: the start cell, the keys pressed after entering the mode with the pen down, the expected
// arms of chosen cells, and the cursor's last cell.
struct PathCase {
  const char* name;
  int row, col;
  std::vector<KeyEvent> keys;                            // after F6 and the pen put down
  std::vector<std::tuple<int, int, std::string>> cells;  // the arms of each cell
  int endRow, endCol;
};

class Paths : public testing::TestWithParam<PathCase> {};

// Only the listed cells are checked; other cells the path touches may hold anything.
TEST_P(Paths, DrawTheRightPieces) {
  const PathCase& c = GetParam();
  Harness h;
  MoveTo(h, c.row, c.col);
  h.Press({keys::F(6), keys::F(3)});
  h.Press(c.keys);
  for (const auto& [row, col, arms] : c.cells) {
    EXPECT_EQ(Arms(h, row, col), arms) << "at " << row << "," << col;
  }
  EXPECT_EQ(h.Cursor(), std::make_pair(c.endRow, c.endCol));
}

// Traces: Down then Up leaves vertical pieces in both cells. Toggling the pen twice forgets the
// last direction, so (5,6) gets a plain vertical piece. F2 midway makes later pieces double. Right
// from column 80 wraps to row 6, column 1. Up from row 1 wraps to row 24. The cell where F5 and
// 'x' were pressed ends as a horizontal piece once left.
INSTANTIATE_TEST_SUITE_P(
    LineDraw, Paths,
    testing::Values(
        PathCase{
            "ReversalIsStraight", 5, 5, {keys::Down, keys::Up}, {{5, 5, "ud"}, {6, 5, "ud"}}, 5, 5},
        PathCase{"PenToggleForgetsDirection",
                 5,
                 5,
                 {keys::Right, keys::F(3), keys::F(3), keys::Down},
                 {{5, 5, "lr"}, {5, 6, "ud"}},
                 6,
                 6},
        PathCase{"StyleChangeMidPath",
                 5,
                 5,
                 {keys::Right, keys::F(2), keys::Down, keys::Down},
                 {{5, 5, "lr"}, {5, 6, "DL"}, {6, 6, "UD"}},
                 7,
                 6},
        PathCase{"RightWrapsToNextRow",
                 5,
                 79,
                 {keys::Right, keys::Right, keys::Right},
                 {{5, 79, "lr"}, {5, 80, "lr"}, {6, 1, "lr"}},
                 6,
                 2},
        PathCase{
            "UpWrapsToBottom", 1, 3, {keys::Up, keys::Up}, {{1, 3, "ud"}, {24, 3, "ud"}}, 23, 3},
        PathCase{"EveryTurn",
                 10,
                 10,
                 {keys::Up, keys::Left, keys::Down, keys::Right, keys::Up, keys::Right, keys::Down,
                  keys::Left},
                 {{9, 9, "dr"},
                  {10, 9, "ur"},
                  {10, 10, "ul"},
                  {9, 10, "dr"},
                  {9, 11, "dl"},
                  {10, 11, "ul"}},
                 10,
                 10},
        PathCase{"JunctionOverwrittenWhenLeft",
                 4,
                 4,
                 {keys::Right, keys::F(5), keys::Char('x'), keys::Right},
                 {{4, 4, "lr"}, {4, 5, "lr"}},
                 4,
                 6}),
    CaseName());

// The arrow keys with the side of a cell each leaves by and enters by.
struct Way {
  // leaves is the side a move exits its cell by, enters the side it comes into the next cell by;
  // the steps are the cursor's row and column change.
  KeyEvent key;
  char leaves, enters;
  int rowStep, colStep;
};
const std::array<Way, 4> kWays = {{
    {keys::Up, 'u', 'd', -1, 0},
    {keys::Down, 'd', 'u', 1, 0},
    {keys::Left, 'l', 'r', 0, -1},
    {keys::Right, 'r', 'l', 0, 1},
}};

// For single and then double style, each of four outgoing moves follows each of four incoming
// moves or none, 20 cases per style. Each case gets its own cell: slot 7 goes to row 3+1*5=8 and
// column 5+2*15=35, so no two paths meet.
TEST(LineDraw, EachPieceJoinsTheSideThePathCameInByToTheSideItLeavesBy) {
  for (const bool doubled : {false, true}) {
    Harness h;
    h.Press({keys::F(6)});
    if (doubled) h.Press({keys::F(2)});
    int slot = 0;                      // each case draws in a place of its own
    for (int in = -1; in < 4; ++in) {  // -1: the pen has just been put down
      for (const Way& out : kWays) {
        const int row = 3 + (slot / 5) * 5, col = 5 + (slot % 5) * 15;
        ++slot;
        std::string want{out.leaves, out.enters};  // a straight piece along the move
        Harness::Keys moves = {out.key};
        if (in >= 0) {
          const Way& came = kWays[static_cast<std::size_t>(in)];
          // Starting one step back makes the incoming move land on (row, col), so both moves meet
          // in the checked cell.
          MoveTo(h, row - came.rowStep, col - came.colStep);
          moves.insert(moves.begin(), came.key);
          // A turn is a change between horizontal and vertical; a reversal such as Up after Down
          // keeps the straight piece.
          const bool turns = (came.rowStep == 0) != (out.rowStep == 0);
          // For example, coming by Right enters by 'l'; leaving by Up wants "lu", which SortedArms
          // prepares for comparison.
          if (turns) want = {came.enters, out.leaves};
        } else {
          MoveTo(h, row, col);
        }
        // The pen is down only for this case's moves, so the MoveTo calls between cases draw
        // nothing.
        h.Press({keys::F(3)});  // pen down
        h.Press(moves);
        h.Press({keys::F(3)});  // pen up
        if (doubled) {
          for (char& arm : want) arm = static_cast<char>(std::toupper(arm));
        }
        EXPECT_EQ(Arms(h, row, col), SortedArms(want))
            << (doubled ? "double" : "single") << ", case " << slot;
      }
    }
  }
}

// After F6, letters, digits, Enter, Tab, Backspace and the listed keys change neither the document
// nor the cursor; after F10, 'k' lands at (3,3).
TEST(LineDraw, TypedKeysAreThrownAwayAndUnusedKeysDoNothing) {
  Harness h;
  MoveTo(h, 3, 3);
  h.Press({keys::F(6)});
  h.Type("abc123\r\t\b");
  h.Press({keys::F(6), keys::F(7), keys::F(8), keys::F(9), keys::Alt('c'), keys::Alt('v'),
           keys::Ctrl('c'), keys::AltIns, keys::AltDel, keys::Esc});
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(h.DocRow(row), std::string(80, ' '));
  EXPECT_EQ(h.Cursor(), std::make_pair(3, 3));
  h.Press({keys::F(10)});
  h.Type("k");
  EXPECT_EQ(h.DocRow(3)[2], 'k') << "only keys typed after leaving reach the document";
}

// The box marked from (2,2) to (4,5) has a single corner at (2,2) even though F2 chose double
// lines. Drawing right from (4,5) with the pen down then gives a double piece. Ctrl+A with the
// cursor at column 6 blanks column 5.
TEST(LineDraw, EditingCommandsWorkInTheMode) {
  Harness h;
  MoveTo(h, 2, 2);
  h.Press({keys::F(6), keys::F(2), keys::Home});
  MoveTo(h, 4, 5);
  h.Press({keys::PgDn});
  EXPECT_EQ(Arms(h, 2, 2), "dr") << "boxes keep their own characters";
  h.Press({keys::F(3), keys::Right});
  EXPECT_EQ(Arms(h, 4, 5), "LR") << "the box left line-draw's double style alone";
  h.Press({keys::Ctrl('a')});
  EXPECT_EQ(h.DocRow(4)[4], ' ');
  h.Press({keys::Alt('r')});
  EXPECT_EQ(h.ScreenRow(4), h.editor().ruler);
  h.Press({keys::F(10)});
  EXPECT_TRUE(h.DisplayMirrorsDocument()) << "leaving redraws";
}

TEST(LineDraw, CtrlACtrlSAndAltRStayTrappedAfterLeaving) {
  // InstallMainMode leaves keys 23 to 25 alone, so line-draw mode's Ctrl+A, Ctrl+S and Alt+R stay
  // trapped afterwards, doing what the main mode does with those keys anyway.
  Harness h;
  h.Type("abcdef");
  MoveTo(h, 1, 4);
  h.Press({keys::F(6), keys::F(10)});
  const KeyTrap& trap = h.editor().trap;
  // Keys 23 to 25 remain on, bound to EraseLeft, EraseRight and ShowRuler.
  for (int key : {23, 24, 25}) EXPECT_EQ(trap.state(key), KeyTrap::State::kOn) << "key " << key;
  EXPECT_EQ(trap.handler(23), Handler{EraseLeft});
  EXPECT_EQ(trap.handler(24), Handler{EraseRight});
  EXPECT_EQ(trap.handler(25), Handler{ShowRuler});
  EXPECT_EQ(trap.Match(keys::Alt('r')), 25);
  h.Press({keys::Ctrl('s'), keys::Ctrl('a')});
  // With the cursor on 'd' at (1,4), Ctrl+S and Ctrl+A leave columns 4 and 5 blank and the cursor
  // where it was.
  EXPECT_EQ(h.DocRow(1).substr(0, 7), "abc  f ");
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 4));
  h.Press({keys::Alt('r')});
  EXPECT_EQ(h.ScreenRow(1), h.editor().ruler);
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
}

}  // namespace
}  // namespace tg::test
