#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"
#include "support/Screens.h"

namespace tg::test {
namespace {

std::string SetLabels(std::initializer_list<int> codes) {
  std::string line;
  int k = 1;
  for (int code : codes) {
    line += std::to_string(k) + "  " + static_cast<char>(code) + "  " + (k == 10 ? " " : "  ");
    ++k;
  }
  return line;
}

TEST(GraphicsMode, F8ShowsSetOneAndEscGoesBack) {
  Harness h;
  h.Press({keys::F(8)});
  EXPECT_EQ(h.editor().editMode, "TEXT");
  EXPECT_EQ(h.ScreenRow(25), SetLabels({218, 191, 192, 217, 196, 179, 195, 180, 193, 194}));
  h.Press({keys::Esc});
  EXPECT_EQ(h.editor().editMode, "GRPH");
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
  EXPECT_EQ(h.DocRow(1), std::string(80, ' ')) << "Esc leaves no character";
  h.Press({keys::F(5), keys::Char('x')});  // function keys are commands again
  EXPECT_EQ(static_cast<unsigned char>(h.DocRow(1)[0]), 197);
}

TEST(GraphicsMode, FunctionKeysTypeInOrderWithTypedKeys) {
  Harness h;
  h.Press({keys::F(8), keys::Char('a'), keys::F(1), keys::F(1), keys::Char('b'), keys::F(10),
           keys::Char('"'), keys::F(8)});
  EXPECT_EQ(h.DocRow(1).substr(0, 7),
            "a\xda\xda"
            "b\xc2\xb4 ");
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 7));
}

TEST(GraphicsMode, AltDigitsChooseTheSetAndReentryStartsAtSetOne) {
  Harness h;
  h.Press({keys::F(8), keys::Alt('6')});
  EXPECT_EQ(h.ScreenRow(25), SetLabels({176, 177, 178, 219, 223, 220, 221, 222, 254, 250}));
  h.Press({keys::F(10), keys::Alt('2'), keys::F(8), keys::Alt('5'), keys::F(6)});
  EXPECT_EQ(h.DocRow(1).substr(0, 3), "\xfa\xb9\x0e");
  h.Press({keys::Esc, keys::F(8), keys::F(1)});
  EXPECT_EQ(static_cast<unsigned char>(h.DocRow(1)[3]), 218);
}

TEST(GraphicsMode, SetCharacterInColumn80WrapsLikeATypedLetter) {
  Harness h;
  MoveTo(h, 24, 80);
  h.Press({keys::F(8), keys::F(5)});
  EXPECT_EQ(static_cast<unsigned char>(h.DocRow(24)[79]), 196);
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 1));
}

TEST(GraphicsMode, EditingKeysWorkButBlankingAndSpecialCornerAreTyped) {
  Harness h;
  MoveTo(h, 2, 2);
  h.Press({keys::Home, keys::F(8)});  // a corner marked before F8 stays marked
  MoveTo(h, 3, 4);
  h.Press({keys::PgDn});
  EXPECT_EQ(static_cast<unsigned char>(h.DocRow(2)[1]), 218);
  EXPECT_EQ(static_cast<unsigned char>(h.DocRow(3)[3]), 217);
  MoveTo(h, 5, 1);
  h.Press({keys::Ctrl('w'), keys::AltHome, keys::Ctrl('c')});
  EXPECT_EQ(h.DocRow(5).find_first_not_of(' '), 39u) << "Ctrl+W typed, Ctrl+C centred";
  EXPECT_EQ(h.DocRow(5).substr(39, 2), "\x17 ");
  EXPECT_EQ(h.DocRow(4), std::string(80, ' '));
  h.Press({keys::AltIns});
  EXPECT_EQ(h.DocRow(5), std::string(80, ' '));
}

TEST(GraphicsMode, AltHOnlyInGraphicsModeAndKeysComeBackAfterHelp) {
  Harness h;
  h.Press({keys::F(8), keys::Alt('3'), keys::Alt('h'), keys::Enter, keys::F(2)});
  EXPECT_EQ(static_cast<unsigned char>(h.DocRow(1)[0]), 184) << "set 3 still chosen";
}

}  // namespace
}  // namespace tg::test
