#include <gtest/gtest.h>

#include "support/Cases.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"

namespace tg::test {
namespace {

using test::PrintTo;

struct EraseCase {
  const char* name;
  int row, col;
  KeyEvent key;
  int endRow, endCol;  // the cell that is blanked and where the cursor stays
};

class EraseMoves : public testing::TestWithParam<EraseCase> {};

// Fills the whole document with 'x' by typing, which leaves the cursor at 1,1.
void FillDocument(Harness& h) {
  h.Type(std::string(24 * 80, 'x'));
}

TEST_P(EraseMoves, BlankTheCellSteppedOntoOnly) {
  const EraseCase& c = GetParam();
  Harness h;
  FillDocument(h);
  MoveTo(h, c.row, c.col);
  h.Press({c.key});
  EXPECT_EQ(h.Cursor(), std::make_pair(c.endRow, c.endCol));
  for (int row = 1; row <= 24; ++row) {
    std::string expected(80, 'x');
    if (row == c.endRow) expected[c.endCol - 1] = ' ';
    EXPECT_EQ(h.DocRow(row), expected) << "row " << row;
  }
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  EXPECT_EQ(h.display().cursor().row, c.endRow);
  EXPECT_EQ(h.display().cursor().col, c.endCol);
}

INSTANTIATE_TEST_SUITE_P(
    CursorKeys, EraseMoves,
    testing::Values(EraseCase{"CtrlWUp", 5, 10, keys::Ctrl('w'), 4, 10},
                    EraseCase{"CtrlWWrapsToBottom", 1, 10, keys::Ctrl('w'), 24, 10},
                    EraseCase{"CtrlZDown", 5, 10, keys::Ctrl('z'), 6, 10},
                    EraseCase{"CtrlZWrapsToTop", 24, 3, keys::Ctrl('z'), 1, 3},
                    EraseCase{"CtrlALeft", 5, 10, keys::Ctrl('a'), 5, 9},
                    EraseCase{"CtrlAWrapsToRowAbove", 5, 1, keys::Ctrl('a'), 4, 80},
                    EraseCase{"BackspaceIsEraseLeft", 5, 1, keys::Backspace, 4, 80},
                    EraseCase{"CtrlHIsBackspace", 1, 1, keys::Char('\b'), 24, 80},
                    EraseCase{"CtrlSRight", 5, 10, keys::Ctrl('s'), 5, 11},
                    EraseCase{"CtrlSWrapsToTop", 24, 80, keys::Ctrl('s'), 1, 1}),
    CaseName());

TEST(CursorKeys, CtrlShiftWIsTypedNotErased) {
  // Richer terminals tell Ctrl+Shift+W from Ctrl+W: the shift state differs,
  // so it is not the trapped key and arrives as code 23.
  Harness h;
  MoveTo(h, 5, 5);
  h.Press({keys::CtrlShift('w')});
  EXPECT_EQ(h.DocRow(5)[4], '\x17');
  EXPECT_EQ(h.Cursor(), std::make_pair(5, 6));
  EXPECT_EQ(h.DocRow(4), std::string(80, ' '));
}

}  // namespace
}  // namespace tg::test
