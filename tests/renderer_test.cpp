// What the renderer sends beyond what the terminal ends up showing (that is
// checked against a terminal emulator in tests/vterm): how few bytes a frame
// costs and when cursor state and bells are sent.

#include "terminal/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "screenkit/Display.h"

namespace tg {
namespace {

using Change = std::function<void(Display&)>;

TEST(RendererTest, UnchangedFrameIsEmpty) {
  for (DisplayMode mode : {DisplayMode::kColor, DisplayMode::kMono}) {
    Renderer renderer(mode);
    Display display;
    EXPECT_FALSE(renderer.Render(display).empty());
    EXPECT_EQ(renderer.Render(display), "");

    display.at(4, 4) = {'q', 0x9C};
    display.MoveCursor(20, 1);
    EXPECT_FALSE(renderer.Render(display).empty());
    EXPECT_EQ(renderer.Render(display), "");
  }
}

// From a blank screen with the cursor at the top-left corner.
TEST(RendererTest, SmallChangesCostFewBytes) {
  const struct {
    const char* what;
    DisplayMode mode;
    Change change;
    std::string bytes;
  } cases[] = {
      {"typed at the cursor", DisplayMode::kColor, [](Display& d) { d.WriteText("a"); }, "a"},
      {"typed elsewhere", DisplayMode::kColor,
       [](Display& d) {
         d.MoveCursor(5, 10);
         d.WriteText("a");
       },
       "\x1b[5;10Ha"},
      {"label cell, cursor kept", DisplayMode::kColor,
       [](Display& d) {
         d.at(25, 3) = {'X', attr::kReverse};
       },
       "\x1b[25;3H\x1b[30;47mX\x1b[H"},
      {"label cell in mono", DisplayMode::kMono,
       [](Display& d) {
         d.at(25, 3) = {'X', attr::kReverse};
       },
       "\x1b[25;3H\x1b[7mX\x1b[H"},
      {"bright blinking cell", DisplayMode::kColor,
       [](Display& d) {
         d.at(2, 1) = {'!', 0x8E};
       },
       "\n\x1b[93;5m!\x1b[H"},
      {"two cells one apart", DisplayMode::kColor,
       [](Display& d) {
         d.at(3, 5) = {'a', attr::kNormal};
         d.at(3, 7) = {'b', attr::kNormal};
       },
       "\x1b[3;5Ha b\x1b[H"},
      {"two cells far apart", DisplayMode::kColor,
       [](Display& d) {
         d.at(3, 5) = {'a', attr::kNormal};
         d.at(3, 20) = {'b', attr::kNormal};
       },
       "\x1b[3;5Ha\x1b[14Cb\x1b[H"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Renderer renderer(c.mode);
    Display display;
    renderer.Render(display);
    c.change(display);
    EXPECT_EQ(renderer.Render(display), c.bytes);
  }
}

// The moves of the cursor keys and of typing, from (5, 3) on a row that reads
// "hello" with a reverse-video cell at column 6: the one-byte steps and the
// glyph already on screen beat the escape sequences.
TEST(RendererTest, CursorStepsCostOneOrTwoBytes) {
  const struct {
    const char* what;
    int row, col;
    std::string bytes;
  } cases[] = {
      {"right: the glyph under the cursor again", 5, 4, "l"},
      {"left: BS", 5, 2, "\b"},
      {"down: LF", 6, 3, "\n"},
      {"up: RI", 4, 3, "\x1bM"},
      {"to column 1 of the next row: LF and CR", 6, 1, "\n\r"},
      {"two right: the two glyphs", 5, 5, "ll"},
      {"right over a cell in another pen: CUF", 5, 7, "\x1b[4C"},
      {"far: CUP", 20, 40, "\x1b[20;40H"},
      {"to the corner", 1, 1, "\x1b[H"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Renderer renderer(DisplayMode::kColor);
    Display display;
    display.MoveCursor(5, 1);
    display.WriteText("hello");
    display.at(5, 6).attr = attr::kReverse;
    display.MoveCursor(5, 3);
    renderer.Render(display);
    display.MoveCursor(c.row, c.col);
    EXPECT_EQ(renderer.Render(display), c.bytes);
  }

  // After column 80 only the row is known: CR finds column 1.
  Renderer renderer(DisplayMode::kColor);
  Display display;
  renderer.Render(display);
  display.at(3, 80).ch = 'x';
  display.MoveCursor(3, 1);
  EXPECT_EQ(renderer.Render(display), "\x1b[3;80Hx\r");
}

TEST(RendererTest, EachBellIsPlayedOnce) {
  Renderer renderer(DisplayMode::kColor);
  Display display;
  renderer.Render(display);

  const struct {
    const char* what;
    int bells;
    bool cellChange;
  } steps[] = {
      {"one bell", 1, false},
      {"none", 0, false},
      {"many bells are capped", 7, false},
      {"a bell with a change", 1, true},
      {"a change alone", 0, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    for (int i = 0; i < step.bells; ++i) display.Bell();
    if (step.cellChange) display.at(9, 9).ch ^= 1;
    const std::string out = renderer.Render(display);
    const std::string bells(std::min(step.bells, 3), '\a');
    if (step.cellChange) {
      EXPECT_EQ(std::count(out.begin(), out.end(), '\a'), std::ssize(bells));
      EXPECT_TRUE(out.ends_with(bells));
    } else {
      EXPECT_EQ(out, bells);
    }
  }

  renderer.Invalidate();
  const std::string repaint = renderer.Render(display);
  EXPECT_EQ(std::count(repaint.begin(), repaint.end(), '\a'), 0) << "a repaint rings no bell";
}

TEST(RendererTest, CursorShapeAndVisibilitySentOnlyOnChange) {
  Renderer renderer(DisplayMode::kColor);
  Display display;
  auto contains = [](const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
  };

  const std::string first = renderer.Render(display);
  EXPECT_TRUE(contains(first, "\x1b[2 q"));
  EXPECT_TRUE(first.starts_with("\x1b[?25l")) << "hidden while the screen is painted";
  EXPECT_TRUE(first.ends_with("\x1b[?25h"));

  const struct {
    const char* what;
    Change change;
    std::string bytes;
  } steps[] = {
      {"underline", [](Display& d) { d.ShowCursor(CursorShape::kUnderline); }, "\x1b[4 q"},
      {"thin line looks the same", [](Display& d) { d.ShowCursor(CursorShape::kThinLine); }, ""},
      {"hidden", [](Display& d) { d.HideCursor(); }, "\x1b[?25l"},
      {"moved while hidden", [](Display& d) { d.MoveCursor(9, 9); }, ""},
      {"typed while hidden", [](Display& d) { d.WriteText("ab"); }, "\x1b[9;9Hab"},
      {"shown again", [](Display& d) { d.ShowCursor(CursorShape::kThinLine); },
       "\x1b[?25h"},  // the terminal's cursor is already after "ab"
      {"block", [](Display& d) { d.ShowCursor(CursorShape::kBlock); }, "\x1b[2 q"},
      {"moved", [](Display& d) { d.MoveCursor(25, 80); }, "\x1b[25;80H"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(display);
    EXPECT_EQ(renderer.Render(display), step.bytes);
  }

  // Many changed cells: the cursor is hidden while they are painted, unless it
  // is hidden anyway.
  for (int row = 1; row <= 5; ++row) display.FillRow(row, 'x', 0x1F);
  const std::string big = renderer.Render(display);
  EXPECT_TRUE(big.starts_with("\x1b[?25l"));
  EXPECT_TRUE(big.ends_with("\x1b[25;80H\x1b[?25h"));

  display.HideCursor();
  renderer.Render(display);
  for (int row = 1; row <= 5; ++row) display.FillRow(row, 'y', 0x1F);
  const std::string bigHidden = renderer.Render(display);
  EXPECT_FALSE(contains(bigHidden, "\x1b[?25"));

  renderer.Invalidate();
  const std::string repaint = renderer.Render(display);
  EXPECT_TRUE(contains(repaint, "\x1b[2 q"));
  EXPECT_TRUE(contains(repaint, "\x1b[?25l"));
}

}  // namespace
}  // namespace tg

namespace tg {
namespace {

// COLORTERM's two spellings of "24-bit colour" choose the VGA's colours;
// anything else leaves the terminal's palette, which every terminal has.
TEST(DisplayModeTest, OnlyTrueColorOr24BitAsksForTheVgaColours) {
  EXPECT_EQ(DisplayModeFor("truecolor"), DisplayMode::kTrueColor);
  EXPECT_EQ(DisplayModeFor("24bit"), DisplayMode::kTrueColor);
  for (const char* value : {"", "256color", "yes", "TRUECOLOR", "truecolour"}) {
    EXPECT_EQ(DisplayModeFor(value), DisplayMode::kColor) << value;
  }
  EXPECT_EQ(DisplayModeFor(nullptr), DisplayMode::kColor);
}

}  // namespace
}  // namespace tg
