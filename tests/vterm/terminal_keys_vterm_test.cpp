// What the program leaves on a terminal and how it takes the terminal's keys,
// played by libvterm: the screen cleared and the keypad back in its own mode
// at the end (on a terminal with an alternate screen and on one without),
// Esc 0 as F10 and as the way out of the size notice, and the VGA's colours
// through 24-bit SGR.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "support/ScratchDir.h"
#include "vterm/DisplayDifferences.h"
#include "vterm/ProgramOnVTerm.h"

namespace {

using tg::test::ReadWholeFile;
using tg::test::ScratchDir;

constexpr std::string_view kF10 = "\x1b[21~";
// The terminal the program is told it runs in: its terminfo entry gives the
// keypad transmit strings, ESC [ ? 1 h ESC = and ESC [ ? 1 l ESC >.
const std::string kXterm = "TERM=xterm";

bool Exited(const std::optional<int>& status, int code) {
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == code;
}

// What the terminal's keypad Enter sends now: ESC O M in keypad transmit
// mode, a plain control outside it. Asked of libvterm without sending it
// anywhere.
std::string KeypadEnter(VTermTerminal& term) {
  term.TakeAnswers();
  term.PressKey(VTERM_KEY_KP_ENTER);
  return term.TakeAnswers();
}

class ExitTest : public testing::TestWithParam<bool> {};

// The shell's command line was on the screen before the program started. At
// the end the program's picture is gone: on a terminal with an alternate
// screen the command line is back; on one without (screen's default) the
// screen is blank. Either way the cursor is where the program found it, for
// the shell's next prompt.
TEST_P(ExitTest, LeavesNoPictureAndTheKeypadAsItWas) {
  const bool altScreen = GetParam();
  ProgramOnVTerm program({.utf8 = true, .env = {kXterm}, .altScreen = altScreen, .limits = {}});
  program.term().Feed("$ tessellographer\r\n");
  const std::string plainEnter = KeypadEnter(program.term());
  ASSERT_NE(plainEnter, "\x1bOM");
  ASSERT_TRUE(program.StartEditing());
  EXPECT_EQ(KeypadEnter(program.term()), "\x1bOM") << "keypad transmit mode is on";

  // The keypad's Enter and operators, as the terminal sends them now.
  program.Type("ab");
  program.Press(VTERM_KEY_KP_PLUS);
  program.Press(VTERM_KEY_KP_ENTER);
  program.Press(VTERM_KEY_KP_MINUS);
  ASSERT_TRUE(program.WaitForText(2, "-"));
  EXPECT_EQ(program.term().RowText(1), "ab+");

  program.Type(kF10);
  ASSERT_TRUE(program.WaitForScreen("Have You Saved"));
  program.Type("y\r");
  EXPECT_TRUE(Exited(program.WaitForExit(), 0));

  VTermTerminal& term = program.term();
  EXPECT_FALSE(term.altScreen());
  EXPECT_TRUE(term.cursorVisible());
  EXPECT_EQ(KeypadEnter(term), plainEnter) << "keypad transmit mode is off again";
  EXPECT_EQ(term.RowText(1), altScreen ? "$ tessellographer" : "");
  for (int row = 2; row <= 25; ++row) EXPECT_EQ(term.RowText(row), "") << "row " << row;
  EXPECT_EQ(term.cursorRow(), 2);
  EXPECT_EQ(term.cursorCol(), 1);
}

INSTANTIATE_TEST_SUITE_P(Terminals, ExitTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "WithAlternateScreen" : "WithoutAlternateScreen";
                         });

// Esc then 0 is F10 where F10 is the terminal's own: the exit question.
TEST(ProgramOnTerminal, EscThenZeroAsksTheExitQuestion) {
  ProgramOnVTerm program({.utf8 = true, .env = {kXterm}, .altScreen = true, .limits = {}});
  ASSERT_TRUE(program.StartEditing());
  program.Type(
      "\x1b"
      "0");
  EXPECT_TRUE(program.WaitForScreen("Have You Saved"));
  EXPECT_EQ(program.term().RowText(1), "") << "nothing typed";
}

// A terminal one row short (tmux's status line in an 80 x 25 window) shows
// the size notice, which says how to leave; Esc 0 leaves, and unsaved work
// is rescued on the way.
TEST(ProgramOnTerminal, EscThenZeroEndsTheProgramFromTheSizeNotice) {
  for (const bool unsaved : {false, true}) {
    SCOPED_TRACE(unsaved ? "unsaved work" : "nothing to save");
    ScratchDir dir;
    ProgramOnVTerm program({.utf8 = true, .env = {kXterm}, .altScreen = true, .limits = {}});
    ASSERT_TRUE(program.StartEditing());
    if (unsaved) {
      program.Type("keep me");
      ASSERT_TRUE(program.WaitForText(1, "keep me"));
    }
    program.Resize(24, 80);
    ASSERT_TRUE(program.WaitForScreen("Esc then 0 ends the program"));
    EXPECT_TRUE(program.Shows("(now 80 x 24)"));
    program.Type(kF10);  // kept for later, as every key typed on the notice
    ASSERT_TRUE(program.Settle());
    ASSERT_TRUE(program.Shows("(now 80 x 24)"));
    program.Type(
        "\x1b"
        "0");
    EXPECT_TRUE(Exited(program.WaitForExit(), 0));
    EXPECT_FALSE(program.term().altScreen());
    const std::filesystem::path rescue = dir.path() / "RESCUE.SCR";
    EXPECT_EQ(std::filesystem::exists(rescue), unsaved);
    if (unsaved) {
      EXPECT_EQ(ReadWholeFile(rescue).substr(0, 7), "keep me");
    }
  }
}

// The same screen with the terminal's 16 colours and with 24-bit colour: each
// colour of the first is the VGA's value of that colour in the second. (The
// title page's yellow on blue is the one that a terminal's own palette can
// make hard to read.)
TEST(ProgramOnTerminal, TrueColorShowsTheVgaColours) {
  ProgramOnVTerm indexed(
      {.utf8 = true, .env = {kXterm, "COLORTERM="}, .altScreen = true, .limits = {}});
  ProgramOnVTerm direct(
      {.utf8 = true, .env = {kXterm, "COLORTERM=truecolor"}, .altScreen = true, .limits = {}});
  for (ProgramOnVTerm* program : {&indexed, &direct}) {
    ASSERT_TRUE(program->WaitForScreen("Tessellographer - Version"));
    ASSERT_TRUE(program->Settle());
  }
  const auto rgb = [](int index) { return VTermTerminal::kRgb | int(tg::detail::kVga[index]); };
  int coloured = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      const VTermTerminal::CellView a = indexed.term().At(row, col);
      const VTermTerminal::CellView b = direct.term().At(row, col);
      ASSERT_EQ(a.ch, b.ch) << row << "," << col;
      ASSERT_GE(a.fg, 0);
      ASSERT_LT(a.fg, 16);
      ASSERT_GE(a.bg, 0);
      ASSERT_LT(a.bg, 8);
      EXPECT_EQ(b.fg, rgb(a.fg)) << row << "," << col;
      EXPECT_EQ(b.bg, rgb(a.bg)) << row << "," << col;
      coloured += a.bg != 0;
    }
  }
  EXPECT_GT(coloured, 100) << "the title page's window";
  EXPECT_EQ(direct.term().At(4, 30).fg, VTermTerminal::kRgb | 0xFFFF55);  // yellow
  EXPECT_EQ(direct.term().At(4, 30).bg, VTermTerminal::kRgb | 0x0000AA);  // on blue
}

}  // namespace
