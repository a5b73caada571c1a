// The renderer's output fed to a real terminal emulator, which must then show
// exactly what the display holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "screenkit/Cp437.h"
#include "screenkit/Display.h"
#include "terminal/Renderer.h"
#include "vterm/DisplayDifferences.h"
#include "vterm/VTermTerminal.h"

namespace tg {

// Google Test finds this overload by argument-dependent lookup in namespace tg, so a failing
// parameterised test prints the mode as a word rather than as raw bytes.
static void PrintTo(DisplayMode mode, std::ostream* os) {
  *os << (mode == DisplayMode::kColor       ? "colour"
          : mode == DisplayMode::kTrueColor ? "24-bit"
                                            : "mono");
}

namespace {

using CellView = VTermTerminal::CellView;

::testing::AssertionResult Shows(const VTermTerminal& term, const Display& display,
                                 DisplayMode mode) {
  // An empty report means the terminal matches the display in this mode; any other text becomes
  // the failure message.
  const std::string problems = DisplayDifferences(term, display, mode);
  if (problems.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << problems;
}

// Bytes below 0x20 (and DEL) may only be ESC opening a CSI sequence or RI,
// BEL, or the cursor steps BS, LF and CR.
::testing::AssertionResult OnlyCsiBelAndGlyphs(std::string_view bytes) {
  // The scan walks the frame once, and the escape branches below move i past each sequence they
  // accept.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    // Bytes from 0x80 up pass here like printable ASCII. Only bytes below 0x20, and DEL, go on to
    // the escape checks.
    if (b == '\a' || b == '\b' || b == '\n' || b == '\r' || (b >= 0x20 && b != 0x7F)) continue;
    // ESC M (reverse index) is two bytes. Skipping the M keeps it from being read as a glyph.
    if (b == 0x1B && i + 1 < bytes.size() && bytes[i + 1] == 'M') {
      ++i;
      continue;
    }
    // A CSI is ESC [, then any bytes in 0x20–0x3F, then one final byte in 0x40–0x7E. For "\x1b[2J"
    // at i=0, j stops on 'J' at 3, and i=3 lets the loop step past it.
    if (b == 0x1B && i + 1 < bytes.size() && bytes[i + 1] == '[') {
      std::size_t j = i + 2;
      while (j < bytes.size() && bytes[j] >= 0x20 && bytes[j] <= 0x3F) ++j;  // parameters
      if (j < bytes.size() && bytes[j] >= 0x40 && bytes[j] <= 0x7E) {
        i = j;
        continue;
      }
    }
    // Any other control byte fails, with its offset. So does an ESC at the end of the frame, or a
    // CSI cut off before its final byte.
    return ::testing::AssertionFailure()
           << "control byte 0x" << std::hex << int{b} << " at " << std::dec << i;
  }
  return ::testing::AssertionSuccess();
}

// Every cell gets a uniform code and attribute. A braced list evaluates left to right, so the same
// seed always yields the same screen.
void FillRandom(Display& display, std::mt19937& rng) {
  std::uniform_int_distribution<int> byte(0, 255);
  for (int row = 1; row <= Display::kRows; ++row) {
    for (int col = 1; col <= Display::kCols; ++col) {
      display.at(row, col) =
          Cell{static_cast<std::uint8_t>(byte(rng)), static_cast<std::uint8_t>(byte(rng))};
    }
  }
}

// renderer_ is declared after term_ and display_ and is built with the test's mode. Present is the
// only path from the display to the terminal.
class RendererVTermTest : public ::testing::TestWithParam<DisplayMode> {
 protected:
  // Renders the display onto the terminal; each frame is checked for control bytes.
  void Present() {
    const std::string bytes = renderer_.Render(display_);
    EXPECT_TRUE(OnlyCsiBelAndGlyphs(bytes));
    // The frame is fed even when the byte check failed, so the screen comparison still runs and
    // reports its own differences.
    term_.Feed(bytes);
  }
  ::testing::AssertionResult TerminalShowsDisplay() const {
    return Shows(term_, display_, GetParam());
  }

  VTermTerminal term_;
  Display display_;
  Renderer renderer_{GetParam()};
};

TEST_P(RendererVTermTest, EveryCodeInEveryAttribute) {
  // Each block of 256 cells holds every code and, 7 being odd, every attribute.
  for (int i = 0; i < Display::kRows * Display::kCols; ++i) {
    // 7 is coprime to 256, so i*7 covers every attribute within each block of 256. Adding i/256
    // changes the pairing per block. For example, code 1 gets attribute 7 at i=1 and 1800 mod 256
    // = 8 at i=257.
    display_.at(i / Display::kCols + 1, i % Display::kCols + 1) =
        Cell{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 7 + i / 256)};
  }
  Present();
  EXPECT_TRUE(TerminalShowsDisplay());
}

TEST_P(RendererVTermTest, FramesWithSmallChanges) {
  // Fixed seed, so a failing frame can be reproduced.
  std::mt19937 rng(7);
  FillRandom(display_, rng);
  Present();
  ASSERT_TRUE(TerminalShowsDisplay());

  // The steps run in order, each on the state the last one left. "cell under the hidden cursor"
  // writes at 3,3 because the step before moved the hidden cursor there.
  const struct {
    const char* what;
    std::function<void(Display&)> change;
  } steps[] = {
      {"one cell",
       [](Display& d) {
         // Attributes 0x1E and 0x9E differ only in bit 0x80, so the next two steps change blink
         // alone.
         d.at(12, 40) = {'x', 0x1E};
       }},
      {"its blink on", [](Display& d) { d.at(12, 40).attr = 0x9E; }},
      {"its blink off, colours kept", [](Display& d) { d.at(12, 40).attr = 0x1E; }},
      {"last cell of the screen",
       [](Display& d) {
         d.at(25, 80) = {0xDB, 0x4F};
       }},
      {"first cell",
       [](Display& d) {
         d.at(1, 1) = {1, 0x8C};
       }},
      {"cursor only", [](Display& d) { d.MoveCursor(25, 80); }},
      {"underline cursor", [](Display& d) { d.ShowCursor(CursorShape::kUnderline); }},
      {"thin line cursor", [](Display& d) { d.ShowCursor(CursorShape::kThinLine); }},
      {"cursor hidden and moved",
       [](Display& d) {
         d.HideCursor();
         d.MoveCursor(3, 3);
       }},
      {"cell under the hidden cursor",
       [](Display& d) {
         d.at(3, 3) = {'#', 0x70};
       }},
      {"cursor shown again", [](Display& d) { d.ShowCursor(CursorShape::kBlock); }},
      {"typed word", [](Display& d) { d.WriteText("hello"); }},
      {"cells close together on a row",
       [](Display& d) {
         d.at(7, 10) = {'a', 7};
         d.at(7, 11) = {'b', 7};
         d.at(7, 12) = {'c', 7};
         d.at(7, 14) = {'d', 7};
         d.at(7, 19) = {'e', 0x70};
         d.at(7, 78) = {'f', 7};
       }},
      {"end of one row and start of the next",
       [](Display& d) {
         // These two cells are neighbours in reading order but lie on different rows.
         d.at(24, 80) = {0xB0, 0x2A};
         d.at(25, 1) = {0xB1, 0x2A};
       }},
      {"label line", [](Display& d) { d.FillRow(25, ' ', attr::kReverse); }},
      {"text area cleared", [](Display& d) { d.ClearTextArea(); }},
      {"text wrapping on column 80 and scrolling",
       [](Display& d) {
         // Ten characters from column 75 on the last text row run past column 80.
         d.MoveCursor(24, 75);
         d.WriteText("0123456789");
       }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(display_);
    Present();
    // Later steps depend on earlier ones, so the test stops at the first frame that differs.
    ASSERT_TRUE(TerminalShowsDisplay());
  }
}

TEST_P(RendererVTermTest, RandomFrames) {
  std::mt19937 rng(20240611);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto code = [&pick] { return static_cast<std::uint8_t>(pick(0, 255)); };

  for (int frame = 0; frame < 80; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    // Values 0–4 change cells. Value 5 leaves the cells alone, so only the cursor can change in
    // that frame.
    switch (pick(0, 5)) {
      case 0:  // a few scattered cells
        for (int n = pick(1, 6); n > 0; --n)
          display_.at(pick(1, 25), pick(1, 80)) = {code(), code()};
        break;
      case 1: {  // a run in one attribute, as text output makes
        const int row = pick(1, 25), col = pick(1, 80);
        const std::uint8_t attribute = code();
        // pick is called each time the loop condition is tested, so the end of the run is drawn
        // anew on every pass. Changing this changes every later random draw.
        for (int c = col; c <= std::min(80, col + pick(0, 30)); ++c) {
          // One attribute for the whole run, with varied codes.
          display_.at(row, c) = {code(), attribute};
        }
        break;
      }
      case 2:  // much of the screen
        for (int n = pick(100, 1500); n > 0; --n) {
          display_.at(pick(1, 25), pick(1, 80)) = {code(), code()};
        }
        break;
      case 3:
        display_.FillRow(pick(1, 25), code(), code());
        break;
      case 4: {  // text through the text area, wrapping and scrolling
        std::string text;
        for (int n = pick(1, 120); n > 0; --n) text.push_back(static_cast<char>(code()));
        display_.WriteText(text);
        if (pick(0, 1) == 1) display_.LineBreak();
        break;
      }
      default:
        break;  // the cursor alone
    }
    // Every frame moves the cursor. One frame in five hides it; the others show one of the shape
    // values 0–2.
    display_.MoveCursor(pick(1, 25), pick(1, 80));
    if (pick(0, 4) == 0) {
      display_.HideCursor();
    } else {
      display_.ShowCursor(static_cast<CursorShape>(pick(0, 2)));
    }
    Present();
    ASSERT_TRUE(TerminalShowsDisplay());
  }
}

// The cursor keys and typing, as the editor moves: one cell at a time, wrapping
// at the edges, over cells of mixed attributes, so that every short way of
// moving (LF, RI, BS, CR, glyphs sent again) is taken somewhere.
TEST_P(RendererVTermTest, CursorStepsAndTyping) {
  std::mt19937 rng(4242);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int row = 1; row <= Display::kRows; ++row) {
    for (int col = 1; col <= Display::kCols; ++col) {
      // About one cell in six gets a random attribute; the rest get 7. Each cursor step then
      // crosses mixed attributes.
      const auto attribute = static_cast<std::uint8_t>(pick(0, 5) == 0 ? pick(0, 255) : 7);
      display_.at(row, col) = {static_cast<std::uint8_t>(pick(0, 255)), attribute};
    }
  }
  Present();
  ASSERT_TRUE(TerminalShowsDisplay());

  int row = 12, col = 40;
  for (int step = 0; step < 600; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    switch (pick(0, 5)) {
      case 0:
        // The arrow keys wrap at the edges. Moving up from row 1 goes to the last row.
        row = row == 1 ? Display::kRows : row - 1;
        break;
      case 1:
        row = row == Display::kRows ? 1 : row + 1;
        break;
      case 2:
        col = col == 1 ? Display::kCols : col - 1;
        break;
      case 3:
        col = col == Display::kCols ? 1 : col + 1;
        break;
      case 4:  // typed: the cell changes and the cursor moves on
        display_.at(row, col) = {static_cast<std::uint8_t>(pick(0, 255)), 7};
        // Typing in the last column leaves the cursor on that cell.
        if (col < Display::kCols) ++col;
        break;
      // Enter on the last row wraps to row 1 rather than scrolling.
      default:  // Enter
        col = 1;
        row = row == Display::kRows ? 1 : row + 1;
        break;
    }
    display_.MoveCursor(row, col);
    Present();
    ASSERT_TRUE(TerminalShowsDisplay());
  }
}

TEST_P(RendererVTermTest, InvalidateRepaintsAScribbledTerminal) {
  std::mt19937 rng(99);
  FillRandom(display_, rng);
  display_.MoveCursor(10, 20);
  display_.ShowCursor(CursorShape::kUnderline);
  Present();
  ASSERT_TRUE(TerminalShowsDisplay());

  // Something else wrote to the terminal: a cleared screen in another
  // background, text in leftover attributes, another cursor.
  term_.Feed("\x1b[44m\x1b[2J\x1b[5;5Hshell output\x1b[1;4;3;7;35mmore\x1b[?25l\x1b[5 q");
  // The renderer is never given the bytes fed directly to term_. Invalidate is its only notice
  // that the terminal no longer holds its last frame.
  renderer_.Invalidate();
  Present();
  EXPECT_TRUE(TerminalShowsDisplay());

  // Also when the display changed meanwhile.
  term_.Feed("\x1b[H\x1b[0;5;41m\x1b[2Jx\x1b[?25h\x1b[2 q");
  // The display changes between the scribble and Invalidate. The repaint must show the new cell
  // and the hidden cursor.
  display_.at(25, 80) = {'z', 0x70};
  display_.HideCursor();
  renderer_.Invalidate();
  Present();
  EXPECT_TRUE(TerminalShowsDisplay());
}

// Every TEST_P above runs in all three modes. The name generator gives each instance a readable
// suffix.
INSTANTIATE_TEST_SUITE_P(Modes, RendererVTermTest,
                         ::testing::Values(DisplayMode::kColor, DisplayMode::kTrueColor,
                                           DisplayMode::kMono),
                         [](const ::testing::TestParamInfo<DisplayMode>& info) {
                           return info.param == DisplayMode::kColor       ? "Color"
                                  : info.param == DisplayMode::kTrueColor ? "TrueColor"
                                                                          : "Mono";
                         });

// Reverse is expected only where the attribute's background bits are nonzero. 0x0F and 0x87 have
// background 0 and show no reverse; 0x87 shows only blink. 0xF0 has both blink and a background.
TEST(RendererVTermMonoTest, ReverseVideoOnlyWhereThePcHasABackground) {
  const struct {
    std::uint8_t attribute;
    bool reverse;
    bool blink;
  } cases[] = {
      {attr::kNormal, false, false}, {attr::kReverse, true, false}, {0x0F, false, false},
      {0x1E, true, false},           {0x87, false, true},           {0xF0, true, true},
  };
  VTermTerminal term;
  Display display;
  const int count = static_cast<int>(std::size(cases));
  for (int i = 0; i < count; ++i) display.at(1, 1 + i) = {'A', cases[i].attribute};
  Renderer renderer(DisplayMode::kMono);
  // A single render fed directly, without Present, so there is no control-byte check here.
  term.Feed(renderer.Render(display));
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(static_cast<int>(cases[i].attribute));
    const CellView cell = term.At(1, 1 + i);
    EXPECT_EQ(cell.reverse, cases[i].reverse);
    EXPECT_EQ(cell.blink, cases[i].blink);
    // Every case expects -1 for both colours, so in mono mode the attribute reaches the terminal
    // only as reverse and blink.
    EXPECT_EQ(cell.fg, -1);
    EXPECT_EQ(cell.bg, -1);
  }
}

}  // namespace
}  // namespace tg
