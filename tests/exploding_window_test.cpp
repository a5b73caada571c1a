/*
 * Tests ExplodingWindow by drawing window requests onto the Display of a FakeConsole. With
 * keepFrames set, the console keeps a copy of each growth step, and the tests measure each copy by
 * the bounding box of the frame's attribute. Other checks read the final frame's cells, the total
 * time slept and the fields of the request, which the call rewrites. Parametrised cases cover the
 * four framed styles, and single tests cover style 0, titles, shadows, pacing, a one-cell window
 * and an inside with no cells.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screenkit/ExplodingWindow.h"
#include "screenkit/VideoPrint.h"
#include "support/BoxShapes.h"
#include "support/Cases.h"
#include "support/FakeConsole.h"

namespace tg::test {
namespace {

using test::PrintTo;

// The code at each cell of `d`.
std::function<std::uint8_t(int, int)> CodeAt(const Display& d) {
  // The lambda captures the display by reference, so it reads the cells as they are at each call,
  // and the display must outlive the returned function.
  return [&d](int row, int col) { return d.at(row, col).ch; };
}

// The column span and row span of the frame of `window`'s colour on `d`.
struct Extent {
  // Top and left start above any row or column, and bottom and right start below, so the first
  // matching cell sets all four; if no cell has the attribute, the extent stays {99, 99, 0, 0}.
  int top = 99, left = 99, bottom = 0, right = 0;
  bool operator==(const Extent&) const = default;
};
// Scans every cell and widens the box to take in each cell whose attribute equals attr. Cells of
// other colours, such as the blank inside or an untouched background, are ignored.
Extent FrameExtent(const Display& d, std::uint8_t attr) {
  Extent e;
  for (int row = 1; row <= Display::kRows; ++row) {
    for (int col = 1; col <= Display::kCols; ++col) {
      if (d.at(row, col).attr != attr) continue;
      e = {std::min(e.top, row), std::min(e.left, col), std::max(e.bottom, row),
           std::max(e.right, col)};
    }
  }
  return e;
}

// A request for a window whose inside is (top, left) to (bottom, right).
WindowRequest Window(int top, int left, int bottom, int right, int style) {
  WindowRequest w;
  w.top = top;
  w.left = left;
  w.bottom = bottom;
  w.right = right;
  w.style = style;
  return w;
}

WindowRequest TitleWindow() {
  // The inside is rows 2 to 20 and columns 4 to 79, so the frame lies one cell outside it: rows 1
  // to 21 and columns 3 to 80. The frame's attribute is checked as 30 throughout, and explode -1
  // with noWait 0 makes the window grow with a pause at each step.
  WindowRequest w = Window(2, 4, 20, 79, 2);
  w.foreground = 14;
  w.background = 1;
  w.explode = -1;
  w.noWait = 0;
  return w;
}

TEST(ExplodingWindow, TitleWindowGrowsInThirteenStepsToItsDoubleFrame) {
  FakeConsole console;
  console.keepFrames = true;
  Display& d = console.display();
  d.MoveCursor(5, 5);
  WindowRequest w = TitleWindow();
  ExplodingWindow(d, console, w);

  ASSERT_EQ(console.frames.size(), 13u);
  EXPECT_EQ(console.slept(), 13 * kGrowthStepPause);
  // The first step is already a small box, rows 9 to 13 by columns 38 to 45, around the middle of
  // the final frame.
  EXPECT_EQ(FrameExtent(console.frames[0], 30), (Extent{9, 38, 13, 45}));
  EXPECT_EQ(FrameExtent(console.frames[7], 30).top, 2);
  EXPECT_EQ(FrameExtent(console.frames[8], 30).top, 1);  // rows 2 to 20 inside
  EXPECT_EQ(FrameExtent(console.frames[8], 30).bottom, 21);
  // At step 11 the rows are complete but the columns are still 5 to 78; only the finished display
  // reaches columns 3 to 80.
  EXPECT_EQ(FrameExtent(console.frames[11], 30), (Extent{1, 5, 21, 78}));
  EXPECT_EQ(FrameExtent(d, 30), (Extent{1, 3, 21, 80}));

  // The final frame: double lines, yellow on blue, blank inside.
  EXPECT_TRUE(IsFrame(CodeAt(d), 1, 3, 21, 80, true, true));
  for (int row = 2; row <= 20; ++row) {
    // substr(3, 76) is columns 4 to 79, exactly the inside's width.
    EXPECT_EQ(d.RowText(row).substr(3, 76), std::string(76, ' ')) << "row " << row;
  }
  // Row 22 just below the frame keeps a default Cell, so no shadow is drawn when shadow is 0.
  EXPECT_EQ(d.at(22, 3), Cell{});
  EXPECT_FALSE(d.cursor().visible);
}

TEST(ExplodingWindow, WithoutPacingGrowsUnseenAndAtOnceWithoutExplode) {
  FakeConsole console;
  console.keepFrames = true;
  WindowRequest w = TitleWindow();
  // noWait 1 still draws the full window but keeps no frames and sleeps for no time.
  w.noWait = 1;
  ExplodingWindow(console.display(), console, w);
  EXPECT_TRUE(console.frames.empty());
  EXPECT_EQ(console.slept(), Console::Clock::duration::zero());
  EXPECT_TRUE(IsFrame(CodeAt(console.display()), 1, 3, 21, 80, true, true));

  FakeConsole once;
  once.keepFrames = true;
  WindowRequest full = TitleWindow();
  // explode 0 draws only the final size, in one step, so there is no growth to record.
  full.explode = 0;
  ExplodingWindow(once.display(), once, full);
  EXPECT_TRUE(once.frames.empty()) << "drawn once, nothing to pace";
  EXPECT_EQ(FrameExtent(once.display(), 30), (Extent{1, 3, 21, 80}));
}

TEST(ExplodingWindow, ResetsTitleShadowAndExplodeAndCorrectsTheStyle) {
  FakeConsole console;
  WindowRequest w = TitleWindow();
  w.noWait = 1;
  w.title = "Box";
  w.shadow = 112;
  w.style = 7;
  // The request is taken by reference: title, shadow and explode come back zeroed, style 7 comes
  // back as 0, and the inside's position is left as it was.
  ExplodingWindow(console.display(), console, w);
  EXPECT_EQ(w.title, "");
  EXPECT_EQ(w.shadow, 0);
  EXPECT_EQ(w.explode, 0);
  EXPECT_EQ(w.style, 0);
  EXPECT_EQ(w.top, 2);
  EXPECT_EQ(w.right, 79);
  EXPECT_EQ(console.display().at(1, 3), (Cell{' ', 30})) << "style 7 draws a plain panel";
}

struct StyleCase {
  const char* name;
  int style;
  // The case names show that doubleAcross covers the top and bottom lines and doubleDown covers
  // the sides.
  bool doubleAcross, doubleDown;
};

class FrameStyles : public testing::TestWithParam<StyleCase> {};

TEST_P(FrameStyles, DrawCornersThatMeetTheirSides) {
  const StyleCase& c = GetParam();
  FakeConsole console;
  Display& d = console.display();
  // Inside rows 5 to 6 and columns 10 to 13 give a frame on rows 4 to 7 and columns 9 to 14;
  // substr(9, 4) below is that inside on row 5.
  WindowRequest w = Window(5, 10, 6, 13, c.style);
  ExplodingWindow(d, console, w);
  EXPECT_TRUE(IsFrame(CodeAt(d), 4, 9, 7, 14, c.doubleAcross, c.doubleDown));
  EXPECT_EQ(d.RowText(5).substr(9, 4), "    ");
}

INSTANTIATE_TEST_SUITE_P(ExplodingWindow, FrameStyles,
                         testing::Values(StyleCase{"Single", 1, false, false},
                                         StyleCase{"Double", 2, true, true},
                                         StyleCase{"DoubleSides", 3, false, true},
                                         StyleCase{"DoubleTopAndBottom", 4, true, false}),
                         CaseName());

TEST(ExplodingWindow, StyleZeroIsAPlainPanel) {
  FakeConsole console;
  Display& d = console.display();
  // Every cell is filled with 'q' first, so any cell the panel fails to blank still shows.
  for (int row = 1; row <= Display::kRows; ++row) d.FillRow(row, 'q', 7);
  WindowRequest w = Window(5, 10, 6, 13, 0);
  ExplodingWindow(d, console, w);
  for (int row = 4; row <= 7; ++row) EXPECT_EQ(d.RowText(row).substr(8, 6), "      ") << row;
}

TEST(ExplodingWindow, TitleFitsOnlyWithinWidthLessThreeAndTakesItsColour) {
  FakeConsole console;
  Display& d = console.display();
  // The width is 16 - 11 + 1 = 6, so a title may be at most 6 - 3 = 3 characters; substr(9, 8) is
  // the top line, columns 10 to 17.
  WindowRequest w = Window(3, 11, 3, 16, 1);  // width 6: a title of 3 fits
  w.foreground = 14;
  w.background = 1;
  w.title = "abc";
  w.titleColour = 4;
  ExplodingWindow(d, console, w);
  EXPECT_EQ(d.RowText(2).substr(9, 8), "\xda[abc]\xc4\xbf");
  EXPECT_EQ(d.at(2, 11).attr, 30) << "brackets keep the frame's colour";
  // Only the title text takes titleColour on the window's background; the cells on each side of it
  // keep the frame's attribute.
  EXPECT_EQ(d.at(2, 12).attr, ColorAttr(4, 1));
  EXPECT_EQ(d.at(2, 15).attr, 30);

  WindowRequest longer = Window(10, 11, 10, 16, 1);
  // Four characters exceed the limit of 3, so the title is dropped and the top line stays plain.
  longer.title = "abcd";
  ExplodingWindow(d, console, longer);
  EXPECT_EQ(d.RowText(9).substr(9, 8), "\xda\xc4\xc4\xc4\xc4\xc4\xc4\xbf");
}

TEST(ExplodingWindow, ShadowsOfCharactersAndOfRecolouring) {
  FakeConsole console;
  Display& d = console.display();
  for (int row = 1; row <= Display::kRows; ++row) d.FillRow(row, 'q', 7);
  WindowRequest w = Window(5, 10, 6, 13, 1);
  w.shadow = 112;
  ExplodingWindow(d, console, w);
  // Two columns left of the frame on rows 5 to 7, and row 8 from column 7 to 12.
  EXPECT_EQ(d.at(5, 7), (Cell{176, 112}));
  EXPECT_EQ(d.at(7, 8), (Cell{176, 112}));
  // The cell above the shadow and the cell right of its bottom row keep 'q', so the shadow is set
  // two columns left of the frame and one row down.
  EXPECT_EQ(d.at(4, 7).ch, 'q');
  EXPECT_EQ(d.at(8, 7), (Cell{176, 112}));
  EXPECT_EQ(d.at(8, 12), (Cell{176, 112}));
  EXPECT_EQ(d.at(8, 13).ch, 'q');

  struct Recolour {
    int shadow;
    std::uint8_t attr;
  };
  // -2 dark grey, then another negative keeps it; -1 black, then it keeps that.
  for (const Recolour& r : {Recolour{-2, 8}, Recolour{-5, 8}, Recolour{-1, 0}, Recolour{-3, 0}}) {
    for (int row = 1; row <= Display::kRows; ++row) d.FillRow(row, 'q', 7);
    // The previous call reset w.shadow to 0, so each pass sets it again; the 'q' fill is redone so
    // that no earlier shadow is left over.
    w.shadow = r.shadow;
    ExplodingWindow(d, console, w);
    EXPECT_EQ(d.at(6, 7), (Cell{'q', r.attr})) << r.shadow;
    EXPECT_EQ(d.at(8, 12), (Cell{'q', r.attr})) << r.shadow;
    // Column 13 of row 8 keeps attribute 7, which bounds the recoloured strip as it does the drawn
    // shadow.
    EXPECT_EQ(d.at(8, 13), (Cell{'q', 7})) << r.shadow;
  }
}

TEST(ExplodingWindow, SingleCellWindowAndEmptyRequests) {
  FakeConsole console;
  Display& d = console.display();
  // A one-cell inside at (10, 40) still gets a full 3 by 3 frame, rows 9 to 11 and columns 39 to
  // 41, with a blank centre.
  WindowRequest w = Window(10, 40, 10, 40, 2);
  w.explode = -1;
  ExplodingWindow(d, console, w);
  EXPECT_TRUE(IsFrame(CodeAt(d), 9, 39, 11, 41, true, true));
  EXPECT_EQ(d.at(10, 40).ch, ' ');

  // An inside with no cells cannot be grown to its size: nothing is drawn.
  Display before = d;
  // Rows 5 to 8 are in order, but right 20 lies left of left 30, so the inside has no columns.
  WindowRequest inverted = Window(5, 30, 8, 20, 1);
  inverted.explode = -1;
  inverted.title = "t";
  ExplodingWindow(d, console, inverted);
  EXPECT_EQ(d.RowText(4), before.RowText(4));
  // Even when nothing is drawn, the request is still rewritten.
  EXPECT_EQ(inverted.title, "");
  EXPECT_EQ(inverted.explode, 0);
}

}  // namespace
}  // namespace tg::test
