/*
 * Tests the box editor opened with F3 then '9': the key table and explanation it draws, how a
 * pressed key becomes a box character, the order in which the six fields UL, UR, LL, LR, VS and HS
 * are asked, and what an empty field does when the box is later drawn. Each test presses keys on a
 * Harness, then reads display cells, document rows or the editor's specialBox. Six Enters close
 * the editor, and row 25 then shows kMainModeLabels again. At reads one display cell as a number,
 * so codes above 127 compare without sign trouble, and Enters builds a run of Enter presses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "specialbox/BoxKeyChar.h"
#include "support/Cases.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"
#include "support/Screens.h"

namespace tg::test {
namespace {

using test::PrintTo;

// Reads the character code of one display cell by 1-based row and column, for checks on a single
// cell rather than on a row of text.
unsigned At(const Harness& h, int row, int col) {
  return h.display().at(row, col).ch;
}

// Builds n Enter presses. Six of them accept every field and close the editor.
Harness::Keys Enters(int n) {
  return Harness::Keys(static_cast<std::size_t>(n), keys::Enter);
}

TEST(BoxEditor, KeyTableExplanationAndPrompts) {
  Harness h;
  // F3 followed by '9' is the key sequence that opens the box editor in every test here.
  h.Press({keys::F(3), keys::Char('9')});
  // Cells of a bar, a blank, the key and its character, then a closing bar.
  EXPECT_EQ(h.ScreenRow(1).substr(0, 15), "\xb3 A" + Codes({193, ' ', 179}) + " M" +
                                              Codes({205, ' ', 179}) + " Y" + Codes({217, ' '}));
  EXPECT_EQ(h.ScreenRow(1).substr(35, 6), "\xb3 :" + Codes({186, ' ', 179}));
  EXPECT_EQ(h.ScreenRow(9).substr(0, 5), "\xb3 E\xc5 ");
  EXPECT_EQ(h.ScreenRow(9).substr(20, 5), "\xb3 0\xb0 ");
  EXPECT_EQ(h.ScreenRow(15).substr(30, 5), "\xb3 [\xdb ");
  EXPECT_EQ(h.ScreenRow(23).substr(30, 11), "\xb3 \\\xdc \xb3    \xb3");
  EXPECT_EQ(h.ScreenRow(5).substr(35, 6), "\xb3    \xb3") << "an empty cell";
  // Rows 2, 12 and 22 hold only separators. Eight cells of five columns each begin with a bar, and
  // one more bar closes the row, so the row is 8 × 5 + 1 = 41 characters.
  for (int row : {2, 12, 22}) {
    std::string separators;
    for (int cell = 0; cell < 8; ++cell) separators += "\xb3    ";
    EXPECT_EQ(h.ScreenRow(row).substr(0, 41), separators + "\xb3") << "row " << row;
  }
  // The explanation box on the right and the request below it.
  EXPECT_EQ(h.ScreenRow(2).substr(41, 36), Codes({201}) + std::string(34, '\xcd') + Codes({187}));
  EXPECT_EQ(h.ScreenRow(3).substr(41, 36), "\xba DIRECT KEYBOARD ENTRY GRAPHICS   \xba");
  EXPECT_EQ(h.ScreenRow(4).substr(41, 36), Codes({204}) + std::string(34, '\xcd') + Codes({185}));
  EXPECT_EQ(h.ScreenRow(7).substr(41, 36), "\xbayou are in graphics mode.         \xba");
  EXPECT_EQ(h.ScreenRow(8).substr(41, 36), Codes({200}) + std::string(34, '\xcd') + Codes({188}));
  EXPECT_EQ(h.ScreenRow(10).substr(41, 36), " Draw Your Box Here. Press <ENTER>  ");
  EXPECT_EQ(h.ScreenRow(11).substr(41, 36), " When Done with EACH Choice.        ");
  // The six prompts sit on rows 13 to 18 from column 42, each seven characters wide. A field's
  // character appears at column 47 (see At(h, 13, 47)), which is still blank here because no key
  // has been pressed yet.
  const std::vector<std::string> prompts = {"UL: ", "UR: ", "LL: ", "LR: ", "VS: ", "HS: "};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(h.ScreenRow(13 + i).substr(41, 7), "  " + prompts[i] + " ");
  EXPECT_EQ(h.ScreenRow(20).substr(43, 21), "UL,UR = Upper Corners");
  EXPECT_EQ(h.ScreenRow(23).substr(43, 20), "HS = Horizontal Side");
  // While the editor is open, the right edge of row 1 and all of rows 24 and 25 stay blank, so no
  // function-key labels are shown.
  EXPECT_EQ(h.ScreenRow(1).substr(77), "   ");
  EXPECT_EQ(h.ScreenRow(24), std::string(80, ' '));
  EXPECT_EQ(h.ScreenRow(25), std::string(80, ' '));
  EXPECT_FALSE(h.display().cursor().visible);
}

// Beside each key the table shows the character that key gives here, and it
// lists every printable key once, but the double quote (and the blank).
TEST(BoxEditor, KeyTableShowsWhatEachKeyGives) {
  Harness h;
  h.Press({keys::F(3), keys::Char('9')});
  std::string listed;
  // Keys sit on the odd rows 1 to 23. Cell k starts at column 5k + 1, so its key is at 5k + 3 and
  // its character at 5k + 4. For example, cell 2 has its key at column 13.
  for (int row = 1; row <= 23; row += 2) {
    for (int cell = 0; cell < 8; ++cell) {
      const int col = cell * 5 + 3;  // after the cell's bar and blank
      const auto key = static_cast<std::uint8_t>(At(h, row, col));
      if (key == ' ') continue;  // an empty cell
      listed += static_cast<char>(key);
      // The table must show exactly what BoxKeyChar gives for that key, so the table and the
      // translation agree.
      EXPECT_EQ(At(h, row, col + 1), BoxKeyChar(KeyEvent{key})) << "key " << key;
    }
  }
  // '!' to '~' is 94 codes; leaving out the double quote gives 93. After sorting, the listed keys
  // must match this exactly, so a key listed twice or a missing key fails the test.
  std::string printable;
  for (char key = '!'; key <= '~'; ++key) {
    if (key != '"') printable += key;
  }
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, printable);
}

// One translation case: a name used for the test name, the key pressed, and the character code
// expected in every field.
struct TranslationCase {
  const char* name;
  KeyEvent key;
  int code;
};

class Translations : public testing::TestWithParam<TranslationCase> {};

// One key, then Enter on every field: Enter keeps the working character, so
// all six fields take the key's character.
TEST_P(Translations, KeyGivesItsCharacterToEveryFieldAcceptedWithEnter) {
  const TranslationCase& c = GetParam();
  Harness h;
  // The case's key is the first key pressed in the editor, so its character shows at once on the
  // UL field.
  h.Press({keys::F(3), keys::Char('9'), c.key});
  EXPECT_EQ(At(h, 13, 47), static_cast<unsigned>(c.code)) << "shown on the UL field";
  // Enter keeps the working character, so all six fields take the key's character and the editor
  // closes.
  h.Press(Enters(6));
  const SpecialBox& box = h.editor().specialBox;
  for (const std::string* field : {&box.ul, &box.ur, &box.ll, &box.lr, &box.vs, &box.hs}) {
    EXPECT_EQ(*field, One(c.code));
  }
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
}

// The cases include Esc, a function key, a cursor key and a Ctrl letter, which are all taken as
// ordinary keys rather than leaving the editor. The two upper-half codes, 201 and 255, come back
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    BoxEditor, Translations,
    testing::Values(TranslationCase{"LeftBracketIsFullBlock", keys::Char('['), 219},
                    TranslationCase{"CapitalAIsUpTee", keys::Char('A'), 193},
                    TranslationCase{"DoubleQuoteWorksThoughNotListed", keys::Char('"'), 162},
                    TranslationCase{"BlankWorksThoughNotListed", keys::Char(' '), 160},
                    TranslationCase{"EscIsJustAKey", keys::Esc, 155},
                    TranslationCase{"FunctionKey", keys::F(10), 128},
                    TranslationCase{"CursorKey", keys::Up, 128},
                    TranslationCase{"CtrlLetter", keys::Ctrl('a'), 129},
                    TranslationCase{"UpperHalfCharacterTakenAsItIs", keys::Code(201), 201},
                    TranslationCase{"LastUpperHalfCharacter", keys::Code(255), 255}),
    CaseName());

TEST(BoxEditor, FieldsInOrderWithTheLastKeyBeforeEnter) {
  Harness h;
  h.Type("page");
  MoveTo(h, 4, 20);
  h.Press({keys::F(3), keys::Char('9')});
  EXPECT_EQ(At(h, 13, 47), unsigned{' '});
  // On the first visit the working character starts empty, so this Enter leaves UL empty.
  h.Press({keys::Enter});  // the first field of the first visit: nothing typed yet
  // Only the last key before Enter counts: 'b' is replaced by 'c', shown as 'c' + 128.
  h.Press({keys::Char('b'), keys::Char('c')});
  EXPECT_EQ(At(h, 14, 47), unsigned{'c' + 128}) << "each key replaces the one shown";
  EXPECT_EQ(At(h, 14, 48), unsigned{' '});
  h.Press({keys::Enter});
  EXPECT_EQ(At(h, 15, 47), unsigned{' '}) << "the next field shows nothing yet";
  h.Press({keys::Enter, keys::Char('d'), keys::Enter, keys::Char('e'), keys::Enter, keys::Char('f'),
           keys::Enter});
  const SpecialBox& box = h.editor().specialBox;
  EXPECT_EQ(box.ul, "");
  EXPECT_EQ(box.ur, One('c' + 128));
  // LL got no key of its own. Enter kept the working character 'c' + 128 that was left over from
  // UR.
  EXPECT_EQ(box.ll, One('c' + 128));
  EXPECT_EQ(box.lr, One('d' + 128));
  EXPECT_EQ(box.vs, One('e' + 128)) << "VS is asked before HS";
  EXPECT_EQ(box.hs, One('f' + 128));
  // The editor never writes to the document and returns the cursor to where it was, at (4, 20).
  EXPECT_EQ(h.DocRow(1).substr(0, 5), "page ") << "the typed keys never reach the document";
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  EXPECT_EQ(h.Cursor(), std::make_pair(4, 20));
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);

  // The next visit starts from the HS character of this one, unseen.
  h.Press({keys::F(3), keys::Char('9')});
  // The UL field shows blank even though the working character carried over from the last HS. Six
  // Enters then reveal it, 'f' + 128, in every field.
  EXPECT_EQ(At(h, 13, 47), unsigned{' '});
  h.Press(Enters(6));
  EXPECT_EQ(h.editor().specialBox.ul, One('f' + 128));
  EXPECT_EQ(h.editor().specialBox.hs, One('f' + 128));
}

TEST(BoxEditor, EmptyCornerLeavesItsCellAsItWas) {
  Harness h;
  MoveTo(h, 3, 5);
  h.Type("Q");
  // The first Enter leaves UL empty. 'D' then sets the working character, which the next five
  // Enters give to UR, LL, LR, VS and HS.
  h.Press({keys::F(3), keys::Char('9'), keys::Enter, keys::Char('D')});
  h.Press(Enters(5));
  MoveTo(h, 3, 5);
  h.Press({keys::AltHome});
  MoveTo(h, 5, 8);
  h.Press({keys::PgDn});
  // The box runs from (3, 5) to (5, 8). Because UL is empty, the 'Q' at the upper-left corner
  // survives, while the top side and the UR corner take the character 'D' gave.
  EXPECT_EQ(h.DocRow(3).substr(4, 4), "Q" + Codes({196, 196, 196}));
  EXPECT_EQ(h.DocRow(5).substr(4, 4), Codes({196, 196, 196, 196}));
}

}  // namespace
}  // namespace tg::test
