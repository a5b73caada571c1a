#include <gtest/gtest.h>

#include "screenkit/ExplodingWindow.h"
#include "support/BoxShapes.h"
#include "support/Harness.h"
#include "support/Keys.h"

namespace tg::test {
namespace {

constexpr std::uint8_t kYellowOnBlue = 30;

unsigned At(const Harness& h, int row, int col) {
  return h.display().at(row, col).ch;
}

// Whether the display shows a frame around (top, left)-(bottom, right).
testing::AssertionResult ShowsFrame(const Harness& h, int top, int left, int bottom, int right,
                                    bool doubleAcross, bool doubleDown) {
  const auto at = [&h](int row, int col) { return h.display().at(row, col).ch; };
  return IsFrame(at, top, left, bottom, right, doubleAcross, doubleDown);
}

// The window both pages share: a double frame on rows 1 and 21, columns 3
// and 80, with every cell of it and of its inside yellow on blue.
void ExpectPageWindow(const Harness& h) {
  EXPECT_TRUE(ShowsFrame(h, 1, 3, 21, 80, true, true));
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
  EXPECT_TRUE(ShowsFrame(h, 3, 27, 5, 58, true, true));
  EXPECT_EQ(h.ScreenRow(10).substr(12, 58),
            "`The Quality of a Program is Judged by its Opening Screen'");
  EXPECT_EQ(h.ScreenRow(12).substr(54, 9), "Anonymous");
  // The credit box keeps its right side wherever our texts stand in it.
  EXPECT_TRUE(ShowsFrame(h, 16, 30, 20, 55, true, false));
}

TEST(TitlePages, AnyKeyTurnsEachPageAndNoneReachesTheEditor) {
  Harness h({}, /*titlePages=*/true);
  const auto grown = h.console().slept();

  h.Press({keys::F(1)});
  ExpectPageWindow(h);
  EXPECT_EQ(h.console().slept(), grown) << "the notice window appears at once";
  EXPECT_EQ(At(h, 4, 27), ' ') << "the title page is gone";
  EXPECT_TRUE(ShowsFrame(h, 13, 30, 17, 53, false, false));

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
