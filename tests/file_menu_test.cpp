/*
 * Tests the file menu that F2 opens over the document, and the directory listing it can show. The
 * Harness tests press keys and check row 25's labels, the cursor and the document: F10 goes back
 * to main mode, main-mode commands have no effect while the menu waits, and keys the menu does not
 * take reach the main loop afterwards. ListDirectory and FormatDirectoryEntry are checked as text
 * lines. ShowDirectory is checked as paged screens that end back in the menu.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/DirectoryListing.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"
#include "support/ScratchDir.h"
#include "support/Screens.h"

namespace tg::test {
namespace {

namespace fs = std::filesystem;

const std::string kMenuLabels =
    "1Help   2Save   3Load   4Dir    5       6       7       8       9       10Main  ";

std::string Padded(const std::string& text) {
  // Pads a line to the 80 columns of a screen row, for comparing whole rows.
  return text + std::string(80 - text.size(), ' ');
}

TEST(FileMenu, ShowsItsLabelsOverTheDocumentAndF10GoesBack) {
  Harness h;
  h.Type("abc");
  MoveTo(h, 4, 6);
  h.Press({keys::F(2)});
  EXPECT_EQ(h.ScreenRow(25), kMenuLabels);
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  h.Press({keys::F(10)});
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
  EXPECT_EQ(h.Cursor(), std::make_pair(4, 6));
  EXPECT_EQ(h.DocRow(1), Padded("abc"));
  // Right moves the cursor to column 7, and F2 then F10 opens and closes the menu again.
  h.Press({keys::Right, keys::F(2), keys::F(10)});  // the main mode's keys work again
  EXPECT_EQ(h.Cursor(), std::make_pair(4, 7));
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
}

TEST(FileMenu, MainModeCommandsStartNothingWhileItWaits) {
  Harness h;
  h.Type("abc");
  h.Press({keys::F(2)});
  h.Press({keys::F(5), keys::F(6), keys::F(7), keys::F(8), keys::F(9), keys::Ctrl('w'),
           keys::AltDel, keys::Left, keys::Down});
  EXPECT_EQ(h.ScreenRow(25), kMenuLabels);
  EXPECT_EQ(h.DocRow(1), Padded("abc"));
  // After typing "abc" the cursor stays at (1, 4), so neither the arrow keys nor the commands were
  // acted on.
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 4));
}

TEST(FileMenu, KeysItDoesNotTrapReachTheMainLoopAfterwards) {
  Harness h;
  h.Press({keys::F(2)});
  h.Type("xy");
  h.Press({keys::Down});  // off in the menu: dropped by the main loop later
  EXPECT_EQ(h.DocRow(1), Padded(""));
  h.Press({keys::F(10)});
  // The letters typed while the menu waited are applied in order once F10 leaves it: "xy" lands on
  // row 1 and the cursor ends at (1, 3).
  EXPECT_EQ(h.DocRow(1), Padded("xy"));
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 3));
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
}

TEST(FileMenu, KeysTypedBeforeSaveAreTheFileName) {
  ScratchDir dir;
  Harness h;
  // The letters pressed in the menu go into the Save prompt, which creates "pi", and they do not
  // reach the document.
  h.Press({keys::F(2), keys::Char('p'), keys::Char('i'), keys::F(2), keys::Enter});
  EXPECT_TRUE(fs::exists("pi"));
  EXPECT_EQ(h.DocRow(1), Padded(""));
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
}

TEST(FileMenu, AfterTheHelpScreenItIsStillTheFileMenu) {
  Harness h;
  h.Press({keys::F(2), keys::F(1)});
  // A space leaves the help, and the menu's labels come back over the redrawn document.
  h.Press({keys::Char(' ')});
  EXPECT_EQ(h.ScreenRow(25), kMenuLabels);
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  h.Press({keys::F(10)});
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
}

TEST(FileMenu, ASaveOrLoadLeavesIt) {
  ScratchDir dir;
  Harness h;
  // A load confirmed with Enter, and likewise a save, returns straight to main mode, so the letter
  // typed next is document text.
  h.Press({keys::F(2), keys::F(3), keys::Enter});
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
  h.Press({keys::F(2), keys::F(2), keys::Enter});
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
  h.Type("a");  // typed, not a file name
  EXPECT_EQ(h.DocRow(1), Padded("a"));
}

TEST(DirectoryListing, ListsNamesSizesAndDatesWithDirectoriesMarked) {
  ScratchDir dir;
  WriteWholeFile("b.scr", std::string(1968, 'x'));
  fs::create_directory("adir");
  WriteWholeFile("c\x1b[2J", "");  // a name is only ever text
  const std::vector<std::string> lines = ListDirectory(".");
  // The lines are a heading and a blank line, one line per entry with the directory first, and
  // three closing lines.
  ASSERT_EQ(lines.size(), 2u + 3u + 3u);
  EXPECT_EQ(lines[0], " Directory of .");
  EXPECT_EQ(lines[2].substr(16), "  <DIR>           adir");
  // Entry text starts after a 16-character date field; directories show <DIR> instead of a size.
  EXPECT_EQ(lines[3].substr(16), "            1968  b.scr");
  EXPECT_EQ(lines[4].substr(16), "               0  c?[2J");  // no control code
  EXPECT_EQ(lines[2][4], '-');                                // 2024-05-01 12:34
  EXPECT_EQ(lines[2][13], ':');
  // The totals count two files and 1968 bytes; the directory is counted separately.
  EXPECT_EQ(lines[6], "         2 File(s)  1968 bytes");
  EXPECT_EQ(lines[7], "         1 Dir(s)");
}

TEST(DirectoryListing, ShowsNamesInCodePage437WhereTheyCanBe) {
  ScratchDir dir;
  // Names are listed in code page 437: a character that has a glyph there is shown with it, and
  // one that has none, or an invalid byte, shows as '?'.
  for (const char* name : {"\xc3\xa9.scr", "\xe6\x97\xa5\xe6\x9c\xac", "bad\xff", "pic~"}) {
    WriteWholeFile(name, "");
  }
  const std::vector<std::string> lines = ListDirectory(".");
  ASSERT_EQ(lines.size(), 2u + 4u + 3u);
  // Column index 34 is where the name starts, 16 for the date plus an 18-wide size field.
  EXPECT_EQ(lines[2].substr(34), "??");
  EXPECT_EQ(lines[3].substr(34), "bad?");
  EXPECT_EQ(lines[4].substr(34), "pic~");
  EXPECT_EQ(lines[5].substr(34), "\x82.scr");
}

TEST(DirectoryListing, CutsLongNamesAtColumn80) {
  DirectoryEntry entry{std::string(100, 'n'), false, 5, 0};
  // A 100-character name is cut so that the whole line is exactly 80 columns.
  EXPECT_EQ(FormatDirectoryEntry(entry).size(), 80u);
}

TEST(ShowDirectory, ListsTheDirectoryThenRedrawsAndInstallsTheMenuAgain) {
  ScratchDir dir;
  WriteWholeFile("pic.scr", "x");
  Harness h;
  h.Type("doc");
  h.Press({keys::F(2), keys::F(4)});
  // The listing replaces the screen, with its heading showing the full path of the directory.
  EXPECT_EQ(h.ScreenRow(1), Padded(" Directory of " + dir.path().string()));
  EXPECT_NE(h.ScreenRow(3).find("pic.scr"), std::string::npos);
  EXPECT_EQ(h.ScreenRow(25), Padded("Strike a key when ready...."));
  h.Press({keys::Char('q')});  // taken by the listing, not typed
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  EXPECT_EQ(h.DocRow(1), Padded("doc"));
  EXPECT_EQ(h.ScreenRow(25), kMenuLabels);
  h.Press({keys::F(10)});
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
  EXPECT_EQ(h.DocRow(1), Padded("doc"));
}

TEST(ShowDirectory, PausesAfterEachFullScreen) {
  ScratchDir dir;
  // Thirty files, f10 to f39, overflow one screen: rows 3 to 23 hold f10 to f30, and the rest go
  // on the next page.
  for (int i = 10; i < 40; ++i) WriteWholeFile("f" + std::to_string(i), "");
  Harness h;
  h.Press({keys::F(2), keys::F(4)});
  // Heading, blank, 21 entries; then the request for a key on row 24.
  EXPECT_NE(h.ScreenRow(23).find("f30"), std::string::npos);
  EXPECT_EQ(h.ScreenRow(24), Padded("Strike a key for more . . ."));
  EXPECT_EQ(h.ScreenRow(25), Padded(""));
  h.Press({keys::Char(' ')});
  EXPECT_NE(h.ScreenRow(1).find("f31"), std::string::npos);
  EXPECT_EQ(h.ScreenRow(25), Padded("Strike a key when ready...."));
  h.Press({keys::Char(' ')});
  EXPECT_EQ(h.ScreenRow(25), kMenuLabels);
}

// Esc, Ctrl+C and F10 end a long listing at once, back in the file menu;
// F10 there then leaves the menu as usual.
TEST(ShowDirectory, EscCtrlCAndF10EndTheListingInTheFileMenu) {
  ScratchDir dir;
  for (int i = 10; i < 99; ++i) WriteWholeFile("f" + std::to_string(i), "");
  // Each key gets a fresh Harness with "doc" typed, so each run starts from the same state.
  for (const KeyEvent& key : {keys::Esc, keys::Ctrl('c'), keys::F(10)}) {
    SCOPED_TRACE(testing::PrintToString(key.ch) + "/" + testing::PrintToString(key.code));
    Harness h;
    h.Type("doc");
    h.Press({keys::F(2), keys::F(4)});
    // ASSERT stops the run if the listing did not pause, since the key would then act elsewhere.
    ASSERT_EQ(h.ScreenRow(24), Padded("Strike a key for more . . ."));
    h.Press({key});
    EXPECT_EQ(h.ScreenRow(25), kMenuLabels);
    EXPECT_TRUE(h.DisplayMirrorsDocument());
    EXPECT_EQ(h.DocRow(1), Padded("doc"));
    h.Press({keys::F(10)});
    EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
    EXPECT_EQ(h.DocRow(1), Padded("doc"));
  }
}

}  // namespace
}  // namespace tg::test
