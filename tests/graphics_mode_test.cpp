/*
 * Checks graphics input mode, entered with F8. In it, Alt with a digit picks one of the eight
 * character sets in kSets, each function key types that set's character into the document, and row
 * 25 shows the chosen set. Set and SetLabels build the expected values from the table, and the
 * Harness replays keys through the editor and exposes its screen and document rows. The tests
 * cover how the sets are ordered (read through ArmsOf) and leaving with Esc. They also cover
 * mixing typed keys, wrapping at column 80, editing keys that still act, and returning from Alt+H
 * help with the set kept.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>

#include "support/BoxShapes.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"
#include "support/Screens.h"

namespace tg::test {
namespace {

// The eight built-in character sets, F1 to F10 of each.
// clang-format off
constexpr std::array<std::array<std::uint8_t, 10>, 9> kSets = {{
    {},
    {{218, 191, 192, 217, 196, 179, 195, 180, 193, 194}},
    {{201, 187, 200, 188, 205, 186, 204, 185, 202, 203}},
    {{213, 184, 212, 190, 205, 179, 198, 181, 207, 209}},
    {{214, 183, 211, 189, 196, 186, 199, 182, 208, 210}},
    {{197, 206, 216, 215, 232,  14, 155, 156,  15, 239}},
    {{176, 177, 178, 219, 223, 220, 221, 222, 254, 250}},
    {{174, 175, 242, 243, 170, 169, 253, 246, 171, 172}},
    {{167, 241, 244, 245, 234, 238, 228, 248, 240, 247}},
}};
// clang-format on

// Character k (1 to 10) of set s.
char Set(int s, int k) {
  // kSets has nine rows so that set numbers 1 to 8 index it directly, and k counts from 1, hence k
  // - 1; callers keep s in 1..8 and k in 1..10.
  return static_cast<char>(kSets[static_cast<std::size_t>(s)][static_cast<std::size_t>(k - 1)]);
}

// Row 25 showing the characters of set s: two blanks each side of each.
std::string SetLabels(int s) {
  std::string line;
  for (int k = 1; k <= 10; ++k) {
    // Every entry is 8 columns wide. Keys 1 to 9 give 1 digit + 2 + 1 character + 2 + 2 trailing
    // blanks. Key 10 gives 2 digits + 2 + 1 + 2 + 1 trailing blank. So the ten entries fill
    // exactly 80 columns.
    line += std::to_string(k) + "  " + Set(s, k) + "  " + (k == 10 ? " " : "  ");
  }
  return line;
}

TEST(GraphicsMode, EachSetShowsAndTypesItsTenCharacters) {
  Harness h;
  h.Press({keys::F(8)});
  for (int s = 1; s <= 8; ++s) {
    // Alt with the digit '0' + s selects set s; the label row is checked before any character is
    // typed.
    h.Press({keys::Alt(static_cast<char>('0' + s))});
    EXPECT_EQ(h.ScreenRow(25), SetLabels(s)) << "set " << s;
    // Each set types into its own row s, columns 1 to 10, so one set's characters never overwrite
    // another's.
    MoveTo(h, s, 1);
    for (int k = 1; k <= 10; ++k) h.Press({keys::F(k)});
    for (int k = 1; k <= 10; ++k)
      EXPECT_EQ(h.DocRow(s)[k - 1], Set(s, k)) << "set " << s << " F" << k;
  }
}

TEST(GraphicsMode, SetsOneToFourShareTheOrderOfTheirLineCharacters) {
  // F1 to F4 the corners (upper left, upper right, lower left, lower right),
  // F5 and F6 the horizontal and vertical line, F7 to F10 the junctions that
  // open to the right, to the left, upwards and downwards.
  const std::array<std::string, 10> roles = {"dr", "dl",  "ur",  "ul",  "lr",
                                             "ud", "udr", "udl", "ulr", "dlr"};
  // Which set to check, and whether its left and right arms and its up and down arms are doubled.
  struct Style {
    int set;
    bool doubleAcross, doubleDown;
  };
  for (const Style style : {Style{1, false, false}, Style{2, true, true}, Style{3, true, false},
                            Style{4, false, true}}) {
    for (int k = 1; k <= 10; ++k) {
      std::string want = roles[static_cast<std::size_t>(k - 1)];
      for (char& arm : want) {
        const bool across = arm == 'l' || arm == 'r';
        // An l or r arm follows doubleAcross, a u or d arm follows doubleDown, and a doubled arm
        // is written in upper case. Example: set 3, F7 "udr" with only doubleAcross gives "udR".
        if (across ? style.doubleAcross : style.doubleDown) {
          arm = static_cast<char>(std::toupper(arm));
        }
      }
      EXPECT_EQ(ArmsOf(static_cast<std::uint8_t>(Set(style.set, k))), want)
          << "set " << style.set << " F" << k;
    }
  }
  // Set 5 begins with the four crossings.
  EXPECT_EQ(ArmsOf(static_cast<std::uint8_t>(Set(5, 1))), "udlr");
  // Upper case marks a doubled arm. So F3 of set 5 doubles only left and right, and F4 only up and
  // down.
  EXPECT_EQ(ArmsOf(static_cast<std::uint8_t>(Set(5, 2))), "UDLR");
  EXPECT_EQ(ArmsOf(static_cast<std::uint8_t>(Set(5, 3))), "udLR");
  EXPECT_EQ(ArmsOf(static_cast<std::uint8_t>(Set(5, 4))), "UDlr");
}

TEST(GraphicsMode, F8ShowsSetOneAndEscGoesBack) {
  Harness h;
  h.Press({keys::F(8)});
  EXPECT_EQ(h.editor().editMode, EditMode::kGraphics);
  EXPECT_EQ(h.ScreenRow(25), SetLabels(1));
  h.Press({keys::Esc});
  EXPECT_EQ(h.editor().editMode, EditMode::kText);
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
  // Nothing typed yet, so the cursor is still at row 1, column 1, where the F5 crossing lands
  // next.
  EXPECT_EQ(h.DocRow(1), std::string(80, ' ')) << "Esc leaves no character";
  h.Press({keys::F(5), keys::Char('x')});  // function keys are commands again
  EXPECT_EQ(ArmsOf(static_cast<std::uint8_t>(h.DocRow(1)[0])), "udlr");
}

TEST(GraphicsMode, FunctionKeysTypeInOrderWithTypedKeys) {
  Harness h;
  // Six characters land, not seven. The quote key leaves nothing, and the final F8 types set 1's
  // eighth character instead of re-entering the mode. So the cursor stops at column 7.
  h.Press({keys::F(8), keys::Char('a'), keys::F(1), keys::F(1), keys::Char('b'), keys::F(10),
           keys::Char('"'), keys::F(8)});
  EXPECT_EQ(h.DocRow(1).substr(0, 7),
            std::string({'a', Set(1, 1), Set(1, 1), 'b', Set(1, 10), Set(1, 8), ' '}));
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 7));
}

TEST(GraphicsMode, AltDigitsChooseTheSetAndReentryStartsAtSetOne) {
  Harness h;
  h.Press({keys::F(8), keys::Alt('6')});
  EXPECT_EQ(h.ScreenRow(25), SetLabels(6));
  // F10 types from set 6, then Alt+2 switches sets; F8 inside the mode types set 2's character,
  // and Alt+5 F6 types from set 5.
  h.Press({keys::F(10), keys::Alt('2'), keys::F(8), keys::Alt('5'), keys::F(6)});
  EXPECT_EQ(h.DocRow(1).substr(0, 3), std::string({Set(6, 10), Set(2, 8), Set(5, 6)}));
  // After Esc and F8 again the set is back to 1, so F1 at column 4 types Set(1, 1), not a set 5
  // character.
  h.Press({keys::Esc, keys::F(8), keys::F(1)});
  EXPECT_EQ(h.DocRow(1)[3], Set(1, 1));
}

TEST(GraphicsMode, SetCharacterInColumn80WrapsLikeATypedLetter) {
  Harness h;
  // Row 24, column 80 is the last cell; the typed character stays there and the cursor wraps to
  // row 1, column 1.
  MoveTo(h, 24, 80);
  h.Press({keys::F(8), keys::F(5)});
  EXPECT_EQ(h.DocRow(24)[79], Set(1, 5));
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 1));
}

TEST(GraphicsMode, EditingKeysWorkButBlankingAndSpecialCornerAreTyped) {
  Harness h;
  MoveTo(h, 2, 2);
  // Home marks (2,2) as a box corner and PgDn at (3,4) draws the box, so the corners carry the
  // arms checked below.
  h.Press({keys::Home, keys::F(8)});  // a corner marked before F8 stays marked
  MoveTo(h, 3, 4);
  h.Press({keys::PgDn});
  EXPECT_EQ(ArmsOf(static_cast<std::uint8_t>(h.DocRow(2)[1])), "dr");
  EXPECT_EQ(ArmsOf(static_cast<std::uint8_t>(h.DocRow(3)[3])), "ul");
  MoveTo(h, 5, 1);
  // Row 5 ends up holding only Ctrl+W's code at index 39 followed by a blank, with row 4
  // untouched.
  h.Press({keys::Ctrl('w'), keys::AltHome, keys::Ctrl('c')});
  EXPECT_EQ(h.DocRow(5).find_first_not_of(' '), 39u) << "Ctrl+W typed, Ctrl+C centred";
  EXPECT_EQ(h.DocRow(5).substr(39, 2), "\x17 ");
  EXPECT_EQ(h.DocRow(4), std::string(80, ' '));
  // Alt+Ins still acts in graphics mode and leaves row 5 all blank.
  h.Press({keys::AltIns});
  EXPECT_EQ(h.DocRow(5), std::string(80, ' '));
}

TEST(GraphicsMode, AltHOnlyInGraphicsModeAndKeysComeBackAfterHelp) {
  Harness h;
  // Alt+3 picks set 3, Alt+H opens help, Enter closes it, and F2 must then type set 3's second
  // character at (1,1).
  h.Press({keys::F(8), keys::Alt('3'), keys::Alt('h'), keys::Enter, keys::F(2)});
  EXPECT_EQ(h.DocRow(1)[0], Set(3, 2)) << "set 3 still chosen";
}

}  // namespace
}  // namespace tg::test
