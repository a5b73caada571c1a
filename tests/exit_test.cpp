#include <gtest/gtest.h>

#include <string>

#include "support/Cases.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/ScratchDir.h"
#include "support/Screens.h"

namespace tg::test {
namespace {

class ExitYes : public testing::TestWithParam<const char*> {};

TEST_P(ExitYes, ClearsTheScreenAndEndsTheProgramWithStatus0) {
  Harness h;
  h.Type("unsaved");
  h.Press({keys::F(10)});
  EXPECT_EQ(h.ScreenRow(22).substr(29, 29),
            "\xb3"
            "Have You Saved (Y/N):" +
                std::string(6, ' ') + "\xb3");
  EXPECT_EQ(h.display().cursor().shape, CursorShape::kUnderline);
  EXPECT_EQ(h.DocRow(1).substr(0, 7), "unsaved");  // the box is over the display only
  h.Type(GetParam());
  h.Press({keys::Enter});
  EXPECT_EQ(h.exitStatus(), 0);
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(h.ScreenRow(row), std::string(80, ' '));
}

INSTANTIATE_TEST_SUITE_P(Exit, ExitYes, testing::Values("y", "Y", " y", "y  ", "\"y\""),
                         TextName());

class ExitOtherAnswer : public testing::TestWithParam<const char*> {};

TEST_P(ExitOtherAnswer, RunsTheSaveAndGoesOnEditing) {
  ScratchDir dir;
  Harness h;
  h.Type("keep");
  h.Press({keys::F(10)});
  h.Type(GetParam());
  h.Press({keys::Enter});
  EXPECT_FALSE(h.exitStatus());
  EXPECT_EQ(h.ScreenRow(22).substr(30, 9), "Filename:");
  h.Type("saved");
  h.Press({keys::Enter});
  EXPECT_EQ(ReadWholeFile("saved").substr(0, 4), "keep");
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 5));
  EXPECT_FALSE(h.exitStatus());
}

INSTANTIATE_TEST_SUITE_P(Exit, ExitOtherAnswer, testing::Values("", "n", "N", "yes", "\"y \""),
                         TextName());

TEST(Exit, AnF10PressedWhileAnsweringAsksAgainAfterTheSave) {
  ScratchDir dir;
  Harness h;
  h.Press({keys::F(10), keys::Char('n'), keys::F(10), keys::Enter});
  EXPECT_EQ(h.ScreenRow(22).substr(30, 9), "Filename:");
  h.Press({keys::Enter});  // no name: nothing saved
  EXPECT_EQ(h.ScreenRow(22).substr(30, 21), "Have You Saved (Y/N):");
  h.Press({keys::Char('y'), keys::Enter});
  EXPECT_EQ(h.exitStatus(), 0);
}

// A yes typed while trapped keys were pressed does not end the program: the
// keys ran after Enter (held while the answer was typed) and the question is
// asked again. Here they typed into the document after the user had saved.
TEST(Exit, AYesAfterWhichTrappedKeysRanAsksAgain) {
  ScratchDir dir;
  Harness h;
  h.Press({keys::F(10), keys::Char('y'), keys::F(7), keys::Right, keys::Enter});
  EXPECT_FALSE(h.exitStatus());
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 2));  // the move ran
  EXPECT_EQ(h.ScreenRow(22).substr(30, 21), "Have You Saved (Y/N):");
  h.Press({keys::Char('y'), keys::Enter});
  EXPECT_EQ(h.exitStatus(), 0);
}

}  // namespace
}  // namespace tg::test
