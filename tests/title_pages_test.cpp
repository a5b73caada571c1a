#include <gtest/gtest.h>

#include "screenkit/ExplodingWindow.h"
#include "support/Harness.h"
#include "support/Keys.h"

namespace tg::test {
namespace {

constexpr std::uint8_t kYellowOnBlue = 30;

unsigned At(const Harness& h, int row, int col) {
  return h.display().at(row, col).ch;
}

// The window both pages share: a double frame on rows 1 and 21, columns 3
// and 80, with every cell of it and of its inside yellow on blue.
void ExpectPageWindow(const Harness& h) {
  EXPECT_EQ(At(h, 1, 3), 201u);
  EXPECT_EQ(At(h, 1, 80), 187u);
  EXPECT_EQ(At(h, 21, 3), 200u);
  EXPECT_EQ(At(h, 21, 80), 188u);
  EXPECT_EQ(At(h, 11, 3), 186u);
  for (int row = 1; row <= 21; ++row) {
    for (int col = 3; col <= 80; ++col) {
      ASSERT_EQ(h.display().at(row, col).attr, kYellowOnBlue) << row << "," << col;
    }
  }
  EXPECT_EQ(h.ScreenRow(25), std::string(80, ' ')) << "no labels yet";
  EXPECT_FALSE(h.display().cursor().visible);
}

TEST(TitlePages, TitlePageGrowsIntoViewWithBannerMottoAndCreditBox) {
  Harness h({}, /*titlePages=*/true);
  ExpectPageWindow(h);
  EXPECT_EQ(h.console().slept(), 13 * kGrowthStepPause) << "13 paced growth steps";

  EXPECT_EQ(h.ScreenRow(4).substr(26, 32),
            "\xba"
            "Tessellographer - Version 2.77"
            "\xba");
  EXPECT_EQ(At(h, 3, 27), 201u);
  EXPECT_EQ(At(h, 5, 58), 188u);
  EXPECT_EQ(h.ScreenRow(10).substr(12, 58),
            "`The Quality of a Program is Judged by its Opening Screen'");
  EXPECT_EQ(h.ScreenRow(12).substr(54, 9), "Anonymous");
  // The credit box keeps its right side wherever our texts stand in it.
  EXPECT_EQ(At(h, 16, 30), 213u);
  EXPECT_EQ(At(h, 16, 55), 184u);
  for (int row = 17; row <= 19; ++row) {
    EXPECT_EQ(At(h, row, 30), 179u) << row;
    EXPECT_EQ(At(h, row, 55), 179u) << row;
  }
  EXPECT_EQ(At(h, 20, 30), 212u);
  EXPECT_EQ(At(h, 20, 55), 190u);
}

TEST(TitlePages, AnyKeyTurnsEachPageAndNoneReachesTheEditor) {
  Harness h({}, /*titlePages=*/true);
  const auto grown = h.console().slept();

  h.Press({keys::F(1)});
  ExpectPageWindow(h);
  EXPECT_EQ(h.console().slept(), grown) << "the notice window appears at once";
  EXPECT_EQ(At(h, 4, 27), ' ') << "the title page is gone";
  EXPECT_EQ(At(h, 13, 30), 218u);
  EXPECT_EQ(At(h, 13, 53), 191u);
  for (int row = 14; row <= 16; ++row) {
    EXPECT_EQ(At(h, row, 30), 179u) << row;
    EXPECT_EQ(At(h, row, 53), 179u) << row;
  }
  EXPECT_EQ(At(h, 17, 30), 192u);
  EXPECT_EQ(At(h, 17, 53), 217u);

  h.Press({keys::Up});
  EXPECT_EQ(h.ScreenRow(25),
            "1Help   2File   3AltBox 4Prog   5Xing   6Draw   7Redraw 8GRPH   9Init   10Exit  ");
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  EXPECT_EQ(h.DocRow(1), std::string(80, ' '));
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 1));
  EXPECT_TRUE(h.display().cursor().visible);
  EXPECT_EQ(h.display().at(1, 1).attr, 7);

  h.Type("a");
  EXPECT_EQ(h.DocRow(1)[0], 'a');
}

}  // namespace
}  // namespace tg::test
