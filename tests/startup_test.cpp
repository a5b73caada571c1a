/*
 * Tests how the editor starts. A table of command lines checks that ParseCommandLine, given the
 * words after the program name and a no-colour flag, picks a display mode and a startup file.
 * Further tests check what a fresh Harness editor shows, and that F9 wipes the document and brings
 * the cursor home. Keys already queued behind F9 still run afterwards, on the fresh document.
 */
#include <gtest/gtest.h>

#include <vector>

#include "editor/CommandLine.h"
#include "support/Cases.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"

namespace tg::test {
namespace {

using test::PrintTo;

// One row of the table: the words given, the noColor flag passed with them, and the mode and file
// ParseCommandLine must report; `name` becomes the test name through CaseName.
struct CommandLineCase {
  const char* name;
  std::vector<std::string_view> args;
  bool noColor;
  DisplayMode mode;
  std::string file;
};

class CommandLines : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLines, ChooseDisplayModeAndFile) {
  const CommandLineCase& c = GetParam();
  const StartupRequest request = ParseCommandLine(c.args, c.noColor);
  EXPECT_EQ(request.displayMode, c.mode);
  EXPECT_EQ(request.startupFile, c.file);
}

// The rows pin down the rules: a first word of M or m picks mono, and c picks colour even over
// noColor. Any other single letter is neither a mode nor a file. A file named first keeps its case
// and makes a later M count for nothing. After "--" a dashed word is a file.
INSTANTIATE_TEST_SUITE_P(
    Startup, CommandLines,
    testing::Values(
        CommandLineCase{"Nothing", {}, false, DisplayMode::kColor, ""},
        CommandLineCase{"NothingWithNoColor", {}, true, DisplayMode::kMono, ""},
        CommandLineCase{"LetterM", {"M"}, false, DisplayMode::kMono, ""},
        CommandLineCase{"LowerCaseM", {"m"}, false, DisplayMode::kMono, ""},
        CommandLineCase{
            "LetterCOverridesNoColor", {"c", "pic.scr"}, true, DisplayMode::kColor, "pic.scr"},
        CommandLineCase{
            "FileAloneKeepsItsCase", {"MyPic.scr"}, false, DisplayMode::kColor, "MyPic.scr"},
        CommandLineCase{
            "FileThenMIgnoresM", {"pic.scr", "M"}, false, DisplayMode::kColor, "pic.scr"},
        CommandLineCase{"OtherSingleLetterIsNoFile", {"x"}, false, DisplayMode::kColor, ""},
        CommandLineCase{
            "FileNameWithBlanks", {"M", "my pic.scr"}, false, DisplayMode::kMono, "my pic.scr"},
        CommandLineCase{"EmptyFirstWord", {"", "pic.scr"}, false, DisplayMode::kColor, "pic.scr"},
        CommandLineCase{"DashedFileAfterDashes", {"--", "--x"}, false, DisplayMode::kColor, "--x"},
        CommandLineCase{
            "DashedFileAfterMAndDashes", {"m", "--", "--x"}, false, DisplayMode::kMono, "--x"},
        CommandLineCase{"DashedFileAsAPath", {"./--x"}, false, DisplayMode::kColor, "./--x"},
        CommandLineCase{"DashesAlone", {"--"}, false, DisplayMode::kColor, ""}),
    CaseName());

TEST(Startup, BeginsWithBlankDocumentAndBlockCursorAtTopLeft) {
  Harness h;
  // A fresh editor shows all 24 document rows blank, 80 columns wide, with the cursor home, a
  // ruler of 80 and text mode.
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(h.ScreenRow(row), std::string(80, ' '));
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 1));
  EXPECT_TRUE(h.display().cursor().visible);
  EXPECT_EQ(h.display().cursor().shape, CursorShape::kBlock);
  EXPECT_EQ(h.display().cursor().row, 1);
  EXPECT_EQ(h.display().cursor().col, 1);
  EXPECT_EQ(h.editor().ruler.size(), 80u);
  EXPECT_EQ(h.editor().editMode, EditMode::kText);
}

TEST(Startup, F9StartsAfresh) {
  Harness h;
  h.Type("some text");
  MoveTo(h, 10, 20);
  // After typing and moving, F9 must blank both the document and the screen and bring the cursor
  // back to 1,1, while row 25 still shows the key labels.
  h.Press({keys::F(9)});
  for (int row = 1; row <= 24; ++row) {
    EXPECT_EQ(h.DocRow(row), std::string(80, ' '));
    EXPECT_EQ(h.ScreenRow(row), std::string(80, ' '));
  }
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 1));
  EXPECT_EQ(h.ScreenRow(25).substr(0, 8), "1Help   ");
  // Every main-mode key works afterwards, F9 included.
  h.Press({keys::Down, keys::Char('k'), keys::F(9), keys::Char('z')});
  // 'k' went to row 2 before the second F9 wiped it, so only 'z' remains, typed at the home
  // position on row 1.
  EXPECT_EQ(h.DocRow(1)[0], 'z');
  EXPECT_EQ(h.DocRow(2), std::string(80, ' '));
}

TEST(Startup, PressesRememberedWhenF9RanStillRunAfterTheRestart) {
  // The second F5 waits while the first one waits for its letter; F9
  // abandons the first, and the second then takes the letter.
  Harness h;
  h.Press({keys::F(5), keys::F(5), keys::F(9), keys::Char('x')});
  // What lands at 1,1 is not 'x' itself but what the surviving F5 makes of it.
  EXPECT_EQ(static_cast<unsigned char>(h.DocRow(1)[0]), 197);
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 1));
  EXPECT_EQ(h.editor().trap.state(5), KeyTrap::State::kOn);
}

TEST(Startup, KeysTypedAfterF9AreTypedAfterTheRestart) {
  Harness h;
  // 'a' is wiped by F9, and 'b' and 'c', queued behind it, fill the start of the fresh row 1.
  h.Press({keys::Char('a'), keys::F(9), keys::Char('b'), keys::Char('c')});
  EXPECT_EQ(h.DocRow(1).substr(0, 3), "bc ");
}

}  // namespace
}  // namespace tg::test
