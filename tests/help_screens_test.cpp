/*
 * Checks the help pages each mode opens. These are the main mode's two pages from F1, graphics
 * input's page from Alt+H, and the pages F1 opens in line-draw mode and the file menu. Each test
 * types a known document with TypeDocument, opens help, and checks frame codes and colours with
 * ExpectMarks, text with Text, the label row and the hidden cursor. It then closes help with a key
 * and checks with ExpectDocumentBack that the document, a visible block cursor and position 12,40
 * are back. ExpectKeysOn and the last test check which KeyTrap keys are on afterwards, since each
 * mode must turn its own keys back on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/Editor.h"
#include "support/Cases.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"
#include "support/Screens.h"

namespace tg::test {
namespace {

using test::PrintTo;

// Attributes compared against Display cells: kHelp for help frames, text and blank padding,
// kNormal for document text and the prompts printed outside the help colours.
constexpr std::uint8_t kHelp = 30;  // yellow on blue
constexpr std::uint8_t kNormal = 7;

// Rows and columns count from 1; the character code is returned as unsigned so it compares
// directly with the codes in Mark.
unsigned At(const Display& d, int row, int col) {
  return d.at(row, col).ch;
}
std::string Text(const Display& d, int row, int col, std::size_t n) {
  // RowText is indexed from 0, so column col starts at col - 1; n characters are taken from there.
  return std::string(d.RowText(row).substr(static_cast<std::size_t>(col - 1), n));
}

// Frame codes expected at (row, col) on a help page, all in the help colours.
struct Mark {
  int row, col;
  unsigned code;
};
// Both the code and the attribute are checked, so a frame character drawn in the normal colour
// fails even when its code matches.
void ExpectMarks(const Display& d, std::initializer_list<Mark> marks) {
  for (const Mark& m : marks) {
    EXPECT_EQ(At(d, m.row, m.col), m.code) << "at " << m.row << "," << m.col;
    EXPECT_EQ(d.at(m.row, m.col).attr, kHelp) << "at " << m.row << "," << m.col;
  }
}

// The document typed in every test, so that it can be seen coming back.
void TypeDocument(Harness& h) {
  MoveTo(h, 1, 1);
  h.Type("top left");
  MoveTo(h, 24, 1);
  h.Type("bottom row");
  // Ending at (12,40), away from both typed rows, lets ExpectDocumentBack tell a restored cursor
  // from one left at the end of a typed row.
  MoveTo(h, 12, 40);
}

// The display mirrors the document, row 1 still starts with the typed text, and both the editor's
// cursor and the display's cursor are back at 12,40, visible and block-shaped.
void ExpectDocumentBack(const Harness& h) {
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  EXPECT_EQ(h.DocRow(1).substr(0, 8), "top left");
  EXPECT_EQ(h.Cursor(), std::make_pair(12, 40));
  EXPECT_EQ(h.display().cursor().row, 12);
  EXPECT_EQ(h.display().cursor().col, 40);
  EXPECT_TRUE(h.display().cursor().visible);
  EXPECT_EQ(h.display().cursor().shape, CursorShape::kBlock);
}

void ExpectKeysOn(const Editor& ed, std::vector<int> on) {
  // Keys 1 to 22 are all checked, so a key left on that is not listed fails just as a listed key
  // left off does.
  for (int key = 1; key <= 22; ++key) {
    const bool expected = std::find(on.begin(), on.end(), key) != on.end();
    EXPECT_EQ(ed.trap.state(key) == KeyTrap::State::kOn, expected) << "key " << key;
  }
}

// Inclusive on both ends: Keys(1, 22) yields all 22 key numbers.
std::vector<int> Keys(int from, int to) {
  std::vector<int> keys;
  for (int k = from; k <= to; ++k) keys.push_back(k);
  return keys;
}

TEST(MainHelp, TwoPagesOverTheDocumentThenBackToTheMainMode) {
  Harness h;
  TypeDocument(h);
  h.Press({keys::F(1)});
  const Display& d = h.display();
  // Frame codes of the first page at fixed positions, each required in the help colours.
  ExpectMarks(d, {{1, 4, 201},
                  {1, 26, 209},
                  {1, 53, 209},
                  {1, 78, 187},
                  {3, 4, 199},
                  {3, 26, 197},
                  {14, 26, 193},
                  {14, 53, 180},
                  {20, 4, 200},
                  {20, 24, 203},
                  {20, 53, 207},
                  {20, 58, 203},
                  {20, 78, 188},
                  {22, 24, 200},
                  {22, 58, 188}});
  EXPECT_EQ(Text(d, 2, 30, 21), "<< Cursor Movement >>");
  EXPECT_EQ(Text(d, 13, 5, 18), "F10 = Exit Program");
  EXPECT_EQ(Text(d, 12, 56, 19), "a,A,s,S,w,W,z,Z,x,X");
  EXPECT_EQ(Text(d, 21, 26, 31), "<SPACE> for the next help page.");
  EXPECT_EQ(Text(d, 21, 61, 15), "Tessellographer");
  EXPECT_EQ(d.at(21, 10).attr, kHelp) << "the blanks of a line are in the help colours too";
  EXPECT_EQ(d.at(22, 78).attr, kHelp) << "the window's edge";
  EXPECT_EQ(Text(d, 24, 1, 10), "bottom row") << "the first page leaves the document around it";
  EXPECT_EQ(d.at(24, 1).attr, kNormal);
  // Under the first page, row 25 keeps the main mode's labels, and the cursor is hidden.
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
  EXPECT_FALSE(d.cursor().visible);

  // Space turns to the second page, whose frame spans columns 11 to 73 and replaces the first
  // page's.
  h.Press({keys::Char(' ')});
  ExpectMarks(d, {{1, 11, 201},
                  {1, 73, 187},
                  {3, 11, 199},
                  {3, 73, 182},
                  {17, 73, 182},
                  {21, 11, 200},
                  {21, 73, 188}});
  EXPECT_EQ(Text(d, 2, 37, 11), "<< Boxes >>");
  EXPECT_EQ(Text(d, 15, 25, 37), "<ALT>+<DEL> Deletes the current line.");
  EXPECT_EQ(Text(d, 22, 24, 36), "<SPACE> to return to TESSELLOGRAPHER");
  EXPECT_EQ(Text(d, 24, 1, 10), std::string(10, ' ')) << "the second page clears first";
  EXPECT_EQ(d.at(22, 11).attr, kHelp);
  // The window's left edge is column 11, so column 10 of the cleared screen keeps the normal
  // colour.
  EXPECT_EQ(d.at(22, 10).attr, kNormal);
  EXPECT_FALSE(d.cursor().visible);

  // A second Space closes help: the document, the main labels and all 22 trapped keys come back.
  h.Press({keys::Char(' ')});
  ExpectDocumentBack(h);
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
  ExpectKeysOn(h.editor(), Keys(1, 22));
  h.Press({keys::F(1), keys::Char(' '), keys::Char(' ')});
  ExpectDocumentBack(h);  // F1 opens it again
}

// name becomes the test name through CaseName; key is pressed once to turn the page and once to
// close.
struct ClosingKey {
  const char* name;
  KeyEvent key;
};

class ClosingKeys : public testing::TestWithParam<ClosingKey> {};

// Any key, F10 included, only turns and closes the pages. The cursor check at 12,40 catches a key
// that moved or typed, and exitStatus catches one that ended the program.
TEST_P(ClosingKeys, AnyKeyTurnsAndClosesThePagesAndDoesNothingElse) {
  const KeyEvent key = GetParam().key;
  Harness h;
  TypeDocument(h);
  h.Press({keys::F(1), key});
  EXPECT_EQ(Text(h.display(), 2, 37, 11), "<< Boxes >>");
  h.Press({key});
  ExpectDocumentBack(h);
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
  EXPECT_EQ(h.exitStatus(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    MainHelp, ClosingKeys,
    testing::Values(ClosingKey{"F10", keys::F(10)}, ClosingKey{"F9", keys::F(9)},
                    ClosingKey{"F3", keys::F(3)}, ClosingKey{"Up", keys::Up},
                    ClosingKey{"LetterQ", keys::Char('q')}, ClosingKey{"Enter", keys::Enter},
                    ClosingKey{"Esc", keys::Esc}, ClosingKey{"PgDn", keys::PgDn},
                    ClosingKey{"CtrlW", keys::Ctrl('w')}),
    CaseName());

TEST(GraphicsHelp, ClearsAndReturnsToGraphicsInputWithItsSet) {
  Harness h;
  TypeDocument(h);
  // Alt+3 chooses set 3 before help, so the return can be checked against that choice.
  h.Press({keys::F(8), keys::Alt('3')});
  const std::string graphicsLabels = h.ScreenRow(25);
  // Alt+H clears the screen before drawing its page, yet row 25 keeps the graphics labels.
  h.Press({keys::Alt('h')});
  const Display& d = h.display();
  ExpectMarks(d, {{1, 19, 218},
                  {1, 64, 191},
                  {3, 5, 218},
                  {3, 19, 193},
                  {3, 64, 193},
                  {3, 78, 191},
                  {17, 5, 195},
                  {17, 78, 180},
                  {19, 19, 194},
                  {19, 78, 217},
                  {21, 19, 192},
                  {21, 64, 217}});
  EXPECT_EQ(Text(d, 2, 20, 44), "Tessellographer 2.77      Graphics Mode Help");
  EXPECT_EQ(Text(d, 18, 29, 26), "Press <ENTER> to continue.");
  EXPECT_EQ(Text(d, 13, 6, 3), "key");
  EXPECT_EQ(Text(d, 24, 1, 10), std::string(10, ' ')) << "cleared first";
  EXPECT_EQ(h.ScreenRow(25), graphicsLabels);

  // F2 only closes the page and types nothing at (12,40); the next F2 then types set 3's F2
  // character.
  h.Press({keys::F(2)});
  ExpectDocumentBack(h);
  EXPECT_EQ(h.ScreenRow(25), graphicsLabels);
  EXPECT_EQ(h.DocRow(12)[39], ' ') << "the closing key typed nothing";
  h.Press({keys::F(2)});
  EXPECT_EQ(static_cast<unsigned char>(h.DocRow(12)[39]), 184) << "set 3 is still chosen";
}

TEST(LineDrawHelp, ReturnsToLineDrawModeWithItsKeysAndToggles) {
  Harness h;
  TypeDocument(h);
  h.Press({keys::F(6), keys::F(3)});  // pen down
  const std::string drawLabels = h.ScreenRow(25);
  // F1 in line-draw mode draws its page over the document, with its prompt on row 24 in the normal
  // colour.
  h.Press({keys::F(1)});
  const Display& d = h.display();
  ExpectMarks(d, {{1, 4, 218},
                  {1, 42, 194},
                  {1, 79, 191},
                  {8, 42, 193},
                  {9, 6, 201},
                  {9, 75, 187},
                  {12, 6, 200},
                  {13, 79, 191},
                  {16, 4, 192},
                  {16, 79, 217}});
  EXPECT_EQ(Text(d, 7, 45, 34), "the ruler line, and intersections.");
  EXPECT_EQ(Text(d, 20, 31, 23), "without drawing a line.");
  EXPECT_EQ(d.at(17, 80).attr, kHelp) << "the band of blanks reaches column 80";
  EXPECT_EQ(Text(d, 24, 20, 42), "Press <SPACE> to return to TESSELLOGRAPHER");
  EXPECT_EQ(d.at(24, 20).attr, kNormal);
  EXPECT_EQ(h.ScreenRow(25), drawLabels);
  EXPECT_FALSE(d.cursor().visible);

  // Keys that line-draw mode keeps on (Ctrl+A among them) wait while the page is up.
  std::vector<std::string> page;
  for (int row = 1; row <= 25; ++row) page.push_back(h.ScreenRow(row));
  // Ctrl+A is one of the keys line-draw keeps on; every screen row must still match the snapshot
  // after it.
  h.Press({keys::Ctrl('a')});
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(h.ScreenRow(row), page[row - 1]) << row;

  // Up closes the page. Keys 1 to 5 and 10 to 22 are on again, keys 6 to 9 stay off, and pressing
  // F6 to F9 leaves the labels as they were.
  h.Press({keys::Up});
  EXPECT_EQ(h.ScreenRow(25), drawLabels);
  ExpectKeysOn(h.editor(), {1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22});
  h.Press({keys::F(6), keys::F(7), keys::F(8), keys::F(9)});
  EXPECT_EQ(h.ScreenRow(25), drawLabels) << "F6 to F9 still do nothing";
  const auto [row, col] = h.Cursor();
  // The cell the cursor leaves must now hold a line character, proving F3's pen-down state
  // outlived the help page.
  h.Press({keys::Right});
  EXPECT_EQ(static_cast<unsigned char>(h.DocRow(row)[col - 1]), 196) << "the pen is still down";
}

TEST(FileHelp, OverTheDocumentThenBackToTheWaitingFileMenu) {
  Harness h;
  TypeDocument(h);
  // F2 opens the file menu, which waits for a key; F1 in it opens the file help over the document.
  h.Press({keys::F(2)});
  const std::string fileLabels = h.ScreenRow(25);
  h.Press({keys::F(1)});
  const Display& d = h.display();
  ExpectMarks(d, {{1, 4, 201},
                  {1, 60, 187},
                  {7, 4, 199},
                  {7, 60, 182},
                  {17, 4, 204},
                  {17, 60, 185},
                  {19, 4, 200},
                  {19, 60, 188}});
  EXPECT_EQ(Text(d, 10, 5, 55), "the main edit screen.  Entering more than 12 characters");
  EXPECT_EQ(Text(d, 16, 15, 36), "80 column (actually 79) screen line.");
  EXPECT_EQ(Text(d, 20, 15, 36), "<SPACE> to return to TESSELLOGRAPHER");
  EXPECT_EQ(d.at(20, 15).attr, kNormal) << "the prompt is ordinary text";
  EXPECT_EQ(d.at(20, 14).attr, kHelp) << "on the window's lower edge";
  EXPECT_EQ(Text(d, 1, 1, 2), "to") << "not cleared: the document shows beside the window";
  EXPECT_EQ(h.ScreenRow(25), fileLabels);
  EXPECT_FALSE(d.cursor().visible);

  // F7 closes the help but not the menu: the labels stay the file menu's and only keys 1 to 4 and
  // 10 are on.
  h.Press({keys::F(7)});
  ExpectDocumentBack(h);
  EXPECT_EQ(h.ScreenRow(25), fileLabels) << "still in the file menu";
  ExpectKeysOn(h.editor(), {1, 2, 3, 4, 10});
  h.Press({keys::F(1), keys::Char(' ')});
  ExpectDocumentBack(h);  // F1 opens it again
  // F10 leaves the file menu for the main mode, with the document shown again.
  h.Press({keys::F(10)});
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
  ExpectDocumentBack(h);
}

// A help page knows no mode's keys: the mode that opened it turns its own on
// again. Whatever mode that is, its keys come back exactly as they were.
TEST(Help, EachModeHasItsKeysBackAsBeforeItsHelp) {
  // enter reaches the mode from start-up; help opens and closes that mode's help.
  struct Case {
    const char* mode;
    std::vector<KeyEvent> enter, help;
  };
  const std::vector<Case> cases = {
      {"main", {}, {keys::F(1), keys::Char(' '), keys::Char(' ')}},
      {"graphics input", {keys::F(8)}, {keys::Alt('h'), keys::Char(' ')}},
      {"file menu", {keys::F(2)}, {keys::F(1), keys::Char(' ')}},
      {"line draw", {keys::F(6)}, {keys::F(1), keys::Char(' ')}},
  };
  for (const Case& c : cases) {
    Harness h;
    h.Press(c.enter);
    std::vector<KeyTrap::State> before;
    // Every trap state over all KeyTrap::kKeys keys is recorded before help, not only which are
    // on.
    for (int key = 1; key <= KeyTrap::kKeys; ++key) before.push_back(h.editor().trap.state(key));
    h.Press(c.help);
    for (int key = 1; key <= KeyTrap::kKeys; ++key) {
      // Each key's state must match exactly, so a key turned on or off by the help round trip
      // fails.
      EXPECT_EQ(h.editor().trap.state(key), before[key - 1]) << c.mode << ", key " << key;
    }
  }
}

}  // namespace
}  // namespace tg::test
