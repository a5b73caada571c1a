/*
 * Drives the editor through the test harness with typed text and key presses, then checks the
 * document, the display and both cursors. Typing overwrites the cell at the cursor and moves
 * right, and the bottom-right cell wraps the cursor to the top without scrolling. A parameterized
 * table checks that Tab, Enter, the arrows and Ctrl+arrow only move the cursor, wrapping at every
 * edge. Enter never splits or inserts a row, and extended keys the editor has no use for change
 * neither document nor cursor.
 */
#include <gtest/gtest.h>

#include "support/Cases.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"

namespace tg::test {
namespace {

using test::PrintTo;

TEST(Typing, CharactersGoIntoDocumentAndDisplayAtTheCursor) {
  Harness h;
  h.Type("Hello");
  // The sixth cell is still blank: typing fills cells of the blank 80-column row rather than
  // inserting into it.
  EXPECT_EQ(h.DocRow(1).substr(0, 6), "Hello ");
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 6));
  EXPECT_EQ(h.display().cursor().col, 6);
  EXPECT_EQ(h.display().cursor().shape, CursorShape::kBlock);
}

TEST(Typing, KeysAreStoredWithTheirOwnCodes) {
  Harness h;
  // A control character, Escape and codes above 127 are stored as given rather than acted on, so
  // four keys leave the cursor at column 5.
  h.Press({keys::Char('\x02'), keys::Esc, keys::Code(176), keys::Code(130)});
  EXPECT_EQ(h.DocRow(1).substr(0, 4), "\x02\x1b\xb0\x82");
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 5));
}

TEST(Typing, DoubleQuoteIsNeverTyped) {
  Harness h;
  // The quote is dropped, so b lands in column 2 and the cursor ends at column 3.
  h.Type("a\"b");
  EXPECT_EQ(h.DocRow(1).substr(0, 3), "ab ");
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 3));
}

TEST(Typing, CharacterInLastCellWrapsCursorToTopWithoutScrolling) {
  Harness h;
  h.Type("top");
  MoveTo(h, 24, 80);
  h.Type("Z");
  EXPECT_EQ(h.DocRow(24)[79], 'Z');
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 1));
  EXPECT_EQ(h.ScreenRow(1).substr(0, 3), "top");  // nothing scrolled
  // The wrap moves only the document cursor; the display cursor stays where the character was
  // written.
  EXPECT_EQ(h.ScreenRow(24)[79], 'Z');
  // The display cursor stays shown on column 80 until the next move.
  EXPECT_EQ(h.display().cursor().row, 24);
  EXPECT_EQ(h.display().cursor().col, 80);
}

struct MoveCase {
  const char* name;
  int row, col;
  KeyEvent key;
  int endRow, endCol;
};

class CursorMovingKeys : public testing::TestWithParam<MoveCase> {};

// Each case starts from a blank document and checks that the move wrote nothing anywhere.
TEST_P(CursorMovingKeys, MoveWithWrapAndWriteNothing) {
  const MoveCase& c = GetParam();
  Harness h;
  MoveTo(h, c.row, c.col);
  h.Press({c.key});
  EXPECT_EQ(h.Cursor(), std::make_pair(c.endRow, c.endCol));
  EXPECT_EQ(h.display().cursor().row, c.endRow);
  EXPECT_EQ(h.display().cursor().col, c.endCol);
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(h.DocRow(row), std::string(80, ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Typing, CursorMovingKeys,
    testing::Values(MoveCase{"TabWithinRow", 3, 10, keys::Tab, 3, 18},
                    MoveCase{"TabWrapsToNextRow", 3, 75, keys::Tab, 4, 3},
                    MoveCase{"TabWrapsBottomToTop", 24, 78, keys::Tab, 1, 6},
                    MoveCase{"CtrlIIsTab", 1, 1, keys::Char('\t'), 1, 9},
                    MoveCase{"EnterGoesToColumnOne", 5, 40, keys::Enter, 6, 1},
                    MoveCase{"EnterOnLastRowGoesToTop", 24, 33, keys::Enter, 1, 1},
                    MoveCase{"UpWraps", 1, 7, keys::Up, 24, 7},
                    MoveCase{"DownWraps", 24, 7, keys::Down, 1, 7},
                    MoveCase{"LeftWrapsToRowAbove", 7, 1, keys::Left, 6, 80},
                    MoveCase{"LeftFromFirstCellGoesToLast", 1, 1, keys::Left, 24, 80},
                    MoveCase{"RightWrapsToRowBelow", 7, 80, keys::Right, 8, 1},
                    MoveCase{"RightFromLastCellGoesToFirst", 24, 80, keys::Right, 1, 1},
                    MoveCase{"CtrlArrowMovesLikeArrow", 5, 5, keys::Extended(115, 75, shift::kCtrl),
                             5, 4}),
    CaseName());

TEST(Typing, EnterNeitherSplitsNorInsertsARow) {
  Harness h;
  h.Type("abcdef");
  MoveTo(h, 1, 3);
  h.Press({keys::Enter});
  // Enter only moves the cursor, so the row is unchanged and row 2 stays blank.
  EXPECT_EQ(h.DocRow(1).substr(0, 7), "abcdef ");
  EXPECT_EQ(h.DocRow(2), std::string(80, ' '));
}

TEST(Typing, UnknownExtendedKeysDoNothing) {
  Harness h;
  h.Type("x");
  h.Press({keys::PgUp, keys::End, keys::ShiftTab, keys::Alt('q'), keys::Alt('h'),
           keys::Extended(133, 87)});
  // After x the cursor is at column 2. None of the keys moved it or wrote anything.
  EXPECT_EQ(h.DocRow(1).substr(0, 2), "x ");
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 2));
}

}  // namespace
}  // namespace tg::test
