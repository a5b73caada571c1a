/*
 * Checks F5 followed by a key, which places a junction character at the cursor. Each parameterised
 * test marks a single or double frame with Home or Ctrl+Home and PgDn. Then, for the side its key
 * names (or for all four sides with x), it presses F5 and the key. It compares the cell's arms
 * with FrameArms plus the inward branch, put in order by SortedArms, and checks that the cursor
 * has not moved. The other tests cover a key used up without effect, trapped keys acting during
 * the wait, and F9 abandoning it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>

#include "support/BoxShapes.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"

namespace tg::test {
namespace {

// A frame with a junction placed on each of its sides. w, a, s and z lie on
// the keyboard as a diamond and name the side (top, left, right, bottom): the
// junction continues that side and branches into the frame. x crosses.
constexpr int kTop = 5, kLeft = 10, kBottom = 9, kRight = 20;

struct Side {
  char key;
  int row, col;
  // Lower-case direction letter; it is made upper case when the frame is double.
  char inward;  // the direction of the branch
};
constexpr std::array<Side, 4> kSides = {{
    {'w', kTop, 15, 'd'},
    {'a', 7, kLeft, 'r'},
    {'s', 7, kRight, 'l'},
    {'z', kBottom, 15, 'u'},
}};

class Junctions : public testing::TestWithParam<char> {};

TEST_P(Junctions, JoinTheSideTheirKeyNamesAndBranchIntoTheFrame) {
  const char key = GetParam();
  // Upper-case parameters test a double frame: Ctrl+Home marks it, and both the frame's arms and
  // the branch are expected doubled.
  const bool doubled = std::isupper(static_cast<unsigned char>(key)) != 0;
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
  Harness h;
  MoveTo(h, kTop, kLeft);
  h.Press({doubled ? keys::CtrlHome : keys::Home});
  MoveTo(h, kBottom, kRight);
  h.Press({keys::PgDn});
  for (const Side& side : kSides) {
    // x visits every side; any other key visits only the side it names.
    if (side.key != lower && lower != 'x') continue;
    MoveTo(h, side.row, side.col);
    h.Press({keys::F(5), keys::Char(key)});
    std::string want = "udlr";  // x: all four
    if (lower != 'x') {
      const char branch = doubled ? static_cast<char>(std::toupper(side.inward)) : side.inward;
      // Example: 'a' visits (7,10) on the left side; its frame arms get the branch 'r' appended,
      // then SortedArms orders the result.
      want = SortedArms(
          FrameArms(side.row, side.col, kTop, kLeft, kBottom, kRight, doubled, doubled) + branch);
    } else if (doubled) {
      want = "UDLR";
    }
    EXPECT_EQ(ArmsOf(static_cast<std::uint8_t>(h.DocRow(side.row)[side.col - 1])), want)
        << "at " << side.row << "," << side.col;
    EXPECT_EQ(h.Cursor(), std::make_pair(side.row, side.col)) << "the cursor stays";
  }
  EXPECT_TRUE(h.DisplayMirrorsDocument());
}

INSTANTIATE_TEST_SUITE_P(Intersections, Junctions, testing::ValuesIn(std::string("wWaAsSzZxX")),
                         [](const testing::TestParamInfo<char>& info) {
                           // Test names such as "wSingle" or "WDouble" come from the key and its
                           // case.
                           return std::string(1, info.param) +
                                  (std::isupper(info.param) ? "Double" : "Single");
                         });

TEST(Intersections, AnyOtherKeyIsUsedUpWithoutEffect) {
  Harness h;
  MoveTo(h, 3, 3);
  // q, Enter and Home after F5 are each used up: no character, no cursor move, no bell and no
  // corner mark.
  h.Press({keys::F(5), keys::Char('q'), keys::F(5), keys::Enter, keys::F(5), keys::Home});
  EXPECT_EQ(h.DocRow(3), std::string(80, ' '));
  EXPECT_EQ(h.Cursor(), std::make_pair(3, 3));
  EXPECT_EQ(h.display().bells(), 0u) << "Home was used up, no corner marked";
  EXPECT_EQ(h.editor().boxMark.kind, BoxMark::Kind::kNone);
}

TEST(Intersections, TrappedKeysRunDuringTheWait) {
  Harness h;
  MoveTo(h, 3, 3);
  // Right runs during the wait and moves the cursor, so the junction lands at column 4 and column
  // 3 stays blank.
  h.Press({keys::F(5), keys::Right});
  EXPECT_EQ(h.Cursor(), std::make_pair(3, 4));
  h.Press({keys::Char('a')});
  EXPECT_EQ(ArmsOf(static_cast<std::uint8_t>(h.DocRow(3)[3])), "udr");
  EXPECT_EQ(h.DocRow(3)[2], ' ');
}

TEST(Intersections, F9AbandonsTheWait) {
  Harness h;
  MoveTo(h, 3, 3);
  // After F9 the x is typed as a letter at row 1, column 1, and row 3 is untouched; F5 then places
  // a crossing at the next column.
  h.Press({keys::F(5), keys::F(9), keys::Char('x')});
  EXPECT_EQ(h.DocRow(1)[0], 'x') << "the letter is typed, not taken as a junction";
  EXPECT_EQ(h.DocRow(3), std::string(80, ' '));
  h.Press({keys::F(5), keys::Char('x')});  // F5 works again afterwards
  EXPECT_EQ(ArmsOf(static_cast<std::uint8_t>(h.DocRow(1)[1])), "udlr");
}

}  // namespace
}  // namespace tg::test
