/*
 * Tests the special box menu that F3 opens, driving the editor through a Harness with key presses.
 * The tests check the selection screen, and that digits 1 to 8 set the six box characters (ul, ur,
 * ll, lr, hs, vs) and return to the main mode with the document, cursor and label line restored.
 * Other keys are ignored while the menu is up, and X or x closes it without changing the box. Each
 * sample on the menu must match the box its digit chooses, and style 1 must draw its box as shown.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/BoxShapes.h"
#include "support/Cases.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"
#include "support/Screens.h"

namespace tg::test {
namespace {

// Takes all 25 rows, the label line included, so a whole screen can be compared before and after
// key presses.
std::vector<std::string> Screen(const Harness& h) {
  std::vector<std::string> rows;
  for (int row = 1; row <= 25; ++row) rows.push_back(h.ScreenRow(row));
  return rows;
}

// Returns only the character code of a display cell, not its attribute.
unsigned At(const Harness& h, int row, int col) {
  return h.display().at(row, col).ch;
}

// The first columns of the eight samples.
constexpr std::array<int, 8> kSampleCols = {10, 19, 28, 36, 44, 52, 60, 68};

TEST(SpecialBoxMenu, SelectionScreenLayout) {
  Harness h;
  h.Type("doc");
  h.Press({keys::F(3)});
  EXPECT_EQ(h.ScreenRow(1), std::string(80, ' '));
  // substr(29, 21) covers columns 30 to 50, inside the frame that runs from (2, 29) to (4, 51).
  EXPECT_EQ(h.ScreenRow(3).substr(29, 21), "Special Box Selection");
  EXPECT_TRUE(IsFrame([&h](int row, int col) { return h.display().at(row, col).ch; }, 2, 29, 4, 51,
                      false, false));
  // The samples (see EachSampleIsTheBoxItsDigitChooses) with their digits under them.
  for (int i = 0; i < 8; ++i) {
    // The digit sits on row 13, one column right of each sample's first column, and '1' + i gives
    // digit i + 1.
    EXPECT_EQ(At(h, 13, kSampleCols[i] + 1), static_cast<unsigned>('1' + i)) << "digit " << i + 1;
    EXPECT_EQ(At(h, 10, kSampleCols[i] + 1), unsigned{' '}) << "sample " << i + 1 << " is hollow";
  }
  // The two frames of 240 with their texts, and 9 and X under them.
  EXPECT_EQ(h.ScreenRow(16).substr(10, 16), Codes({201}) + std::string(14, '\xf0') + Codes({187}));
  EXPECT_EQ(h.ScreenRow(17).substr(10, 16), "\xba User Defined \xba");
  EXPECT_EQ(h.ScreenRow(18).substr(51, 18), Codes({200}) + std::string(16, '\xf0') + Codes({188}));
  EXPECT_EQ(h.ScreenRow(17).substr(51, 18), "\xba Return to Main \xba");
  EXPECT_EQ(At(h, 20, 19), unsigned{'9'});
  EXPECT_EQ(At(h, 20, 61), unsigned{'X'});
  EXPECT_EQ(h.ScreenRow(22), std::string(80, ' ')) << "the document is not shown";
  EXPECT_EQ(h.ScreenRow(25), std::string(80, ' ')) << "the label line is hidden";
  EXPECT_FALSE(h.display().cursor().visible);
  // Cell (9, 10) is the first sample's top-left corner.
  EXPECT_EQ(h.display().at(9, 10).attr, 7);
}

struct PresetCase {
  char key;
  std::array<int, 6> codes;  // UL, UR, LL, LR, HS, VS
};
void PrintTo(const PresetCase& c, std::ostream* os) {
  *os << "style " << c.key;
}

class Presets : public testing::TestWithParam<PresetCase> {};

// Choosing a preset must also close the menu, redraw the document, restore the cursor (placed at
// 7, 33 before F3) and show it again.
TEST_P(Presets, SetTheSixCharactersAndBringTheDocumentBack) {
  const PresetCase& c = GetParam();
  Harness h;
  h.Type("some text");
  MoveTo(h, 7, 33);
  h.Press({keys::F(3), keys::Char(c.key)});
  const SpecialBox& box = h.editor().specialBox;
  EXPECT_EQ(box.ul, One(c.codes[0]));
  EXPECT_EQ(box.ur, One(c.codes[1]));
  EXPECT_EQ(box.ll, One(c.codes[2]));
  EXPECT_EQ(box.lr, One(c.codes[3]));
  EXPECT_EQ(box.hs, One(c.codes[4]));
  EXPECT_EQ(box.vs, One(c.codes[5]));
  EXPECT_EQ(h.DocRow(1).substr(0, 9), "some text");
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  EXPECT_EQ(h.Cursor(), std::make_pair(7, 33));
  EXPECT_TRUE(h.display().cursor().visible);
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
}

INSTANTIATE_TEST_SUITE_P(SpecialBoxMenu, Presets,
                         testing::Values(PresetCase{'1', {201, 187, 200, 188, 186, 205}},
                                         PresetCase{'2', {213, 184, 212, 190, 205, 179}},
                                         PresetCase{'3', {214, 183, 211, 189, 196, 186}},
                                         PresetCase{'4', {219, 219, 219, 219, 219, 219}},
                                         PresetCase{'5', {176, 176, 176, 176, 176, 176}},
                                         PresetCase{'6', {178, 178, 178, 178, 178, 178}},
                                         PresetCase{'7', {206, 206, 206, 206, 205, 186}},
                                         PresetCase{'8', {197, 197, 197, 197, 196, 179}}),
                         [](const testing::TestParamInfo<PresetCase>& info) {
                           // Names each case from its key, for example "Style1".
                           return std::string("Style") + info.param.key;
                         });

// Each sample is a 3 by 3 box: row 9 gives ul, hs and ur; row 10 gives vs; row 11 gives ll and lr.
// The right side and the bottom middle must repeat vs and hs. The menu is reopened each pass
// because a digit closes it.
TEST(SpecialBoxMenu, EachSampleIsTheBoxItsDigitChooses) {
  Harness h;
  for (int n = 1; n <= 8; ++n) {
    h.Press({keys::F(3)});
    const int c = kSampleCols[static_cast<std::size_t>(n - 1)];
    const auto cell = [&](int row, int col) { return One(static_cast<int>(At(h, row, col))); };
    const std::string ul = cell(9, c), hs = cell(9, c + 1), ur = cell(9, c + 2);
    const std::string vs = cell(10, c), ll = cell(11, c), lr = cell(11, c + 2);
    EXPECT_EQ(cell(10, c + 2), vs) << "style " << n;
    EXPECT_EQ(cell(11, c + 1), hs) << "style " << n;
    h.Press({keys::Char(static_cast<char>('0' + n))});
    const SpecialBox& box = h.editor().specialBox;
    EXPECT_EQ(box.ul, ul) << "style " << n;
    EXPECT_EQ(box.ur, ur) << "style " << n;
    EXPECT_EQ(box.ll, ll) << "style " << n;
    EXPECT_EQ(box.lr, lr) << "style " << n;
    EXPECT_EQ(box.hs, hs) << "style " << n;
    EXPECT_EQ(box.vs, vs) << "style " << n;
  }
}

TEST(SpecialBoxMenu, OtherKeysAreIgnoredAndXLeavesTheBoxAsItWas) {
  Harness h;
  h.Type("keep");
  h.Press({keys::F(3)});
  const auto menu = Screen(h);
  // F3 and Esc are among the ignored keys; exitStatus staying empty shows that none of them ends
  // the program.
  h.Press({keys::Char('0'), keys::Char('+'), keys::Char('-'), keys::Char('.'), keys::Char('a'),
           keys::Char(' '), keys::Enter, keys::Esc, keys::F(1), keys::F(3), keys::F(9), keys::F(10),
           keys::Up, keys::Left, keys::Home, keys::PgDn, keys::Ctrl('a')});
  EXPECT_EQ(Screen(h), menu);
  EXPECT_EQ(h.exitStatus(), std::nullopt);

  h.Press({keys::Char('X')});
  EXPECT_EQ(h.editor().specialBox.ul, "") << "still empty as at program start";
  EXPECT_EQ(h.editor().specialBox.hs, "");
  EXPECT_EQ(h.DocRow(1).substr(0, 5), "keep ");
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);

  // Lowercase x also closes the menu and keeps the style 2 chosen just before it.
  h.Press({keys::F(3), keys::Char('2'), keys::F(3), keys::Char('x')});
  EXPECT_EQ(h.editor().specialBox.ul, One(213)) << "x keeps the style chosen before";
  h.Type("!");
  EXPECT_EQ(h.DocRow(1).substr(0, 6), "keep! ") << "the main mode types again";
}

TEST(SpecialBoxMenu, StyleOneDrawsItsSidesCrossed) {
  Harness h;
  h.Press({keys::F(3), keys::Char('1')});
  MoveTo(h, 3, 4);
  h.Press({keys::AltHome});
  MoveTo(h, 5, 8);
  h.Press({keys::PgDn});
  // Corners of a double box; the vertical line along the top and bottom, the
  // horizontal one down the sides.
  const auto arms = [&h](int row, int col) {
    // DocRow's string is indexed from 0, hence col - 1.
    return ArmsOf(static_cast<std::uint8_t>(h.DocRow(row)[col - 1]));
  };
  // The box spans rows 3 to 5 and columns 4 to 8, between the two points the cursor was moved to.
  EXPECT_EQ(arms(3, 4), "DR");
  EXPECT_EQ(arms(3, 8), "DL");
  EXPECT_EQ(arms(5, 4), "UR");
  EXPECT_EQ(arms(5, 8), "UL");
  for (int col = 5; col <= 7; ++col) {
    EXPECT_EQ(arms(3, col), "UD") << "top, column " << col;
    EXPECT_EQ(arms(5, col), "UD") << "bottom, column " << col;
  }
  EXPECT_EQ(arms(4, 4), "LR");
  EXPECT_EQ(arms(4, 8), "LR");
  EXPECT_EQ(h.DocRow(4).substr(4, 3), "   ");
}

TEST(SpecialBoxMenu, TrappedKeysLeftOnDoNotTouchTheDocumentWhileItIsUp) {
  Harness h;
  h.Type("abc");
  // Line-draw mode leaves its own keys 23 to 25 (Ctrl+A among them) as they were.
  h.Press({keys::F(6), keys::F(10)});
  h.Press({keys::F(3)});
  const auto menu = Screen(h);
  // Pressing Ctrl+A and Ctrl+S while the menu is up must change neither the screen nor the
  // document; the lowercase x after them still closes the menu.
  h.Press({keys::Ctrl('a'), keys::Ctrl('s')});
  EXPECT_EQ(Screen(h), menu);
  EXPECT_EQ(h.DocRow(1).substr(0, 3), "abc");
  h.Press({keys::Char('x')});
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
  EXPECT_TRUE(h.DisplayMirrorsDocument());
}

}  // namespace
}  // namespace tg::test
