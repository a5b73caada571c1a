/*
 * Drives the editor through simulated key presses to check how it saves, loads and exports screen
 * files, and compares the results with the files actually on disk. Save, Load and ExportTo open
 * the file menu, then the name prompt, type an answer and press Enter. Each test makes a fresh
 * ScratchDir, and the bare relative names in its checks resolve inside it. The tests cover the
 * name prompt's default and its length limit, replacement with a NAME~ copy, failures that beep
 * and pause, and loading from the command line. They also cover the mapping between the editor's
 * code page 437 name bytes and UTF-8 names on the system.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Editor.h"
#include "core/UnsavedChanges.h"
#include "files/FileNames.h"
#include "files/NameBox.h"
#include "files/SafeWrite.h"
#include "files/ScreenFile.h"
#include "support/Cases.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"
#include "support/ScratchDir.h"
#include "support/Screens.h"
#include "support/Unprivileged.h"

namespace tg::test {
namespace {

using test::PrintTo;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Pads a row to the document's 80 columns, so text must be at most 80 characters long; "    World"
// (9 characters) gets 71 blanks.
std::string Padded(const std::string& text) {
  return text + std::string(80 - text.size(), ' ');
}

// F2 enters the file menu; F2 or F3 there saves or loads under `name`.
void Save(Harness& h, const std::string& name) {
  // The second F2 picks save inside the file menu; the name prompt then takes the typed text and
  // Enter submits it.
  h.Press({keys::F(2), keys::F(2)});
  h.Type(name);
  h.Press({keys::Enter});
}
void Load(Harness& h, const std::string& name) {
  h.Press({keys::F(2), keys::F(3)});
  h.Type(name);
  h.Press({keys::Enter});
}

// Types a small picture: "Hello" on row 1, "World" at row 3, column 5.
void Draw(Harness& h) {
  h.Type("Hello");
  // Row 3, column 5: after the 5-letter word the cursor stands at column 10, which later tests
  // check.
  MoveTo(h, 3, 5);
  h.Type("World");
}

TEST(SaveScreen, WritesTheDocumentAsAScreenFileAndReturnsToTheMainMode) {
  ScratchDir dir;
  Harness h;
  Draw(h);
  Save(h, "pic.scr");
  EXPECT_EQ(ReadWholeFile("pic.scr"), FormatScreenFile(h.editor().doc));
  // The expected size is that of the formatted screen file for this document, whatever it holds.
  EXPECT_EQ(ReadWholeFile("pic.scr").size(), 1968u);
  EXPECT_EQ(h.editor().fileName, "pic.scr");
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  // MoveTo put the cursor at (3,5), and typing "World" advanced it 5 columns to (3,10); saving
  // does not move it.
  EXPECT_EQ(h.Cursor(), std::make_pair(3, 10));  // where it was
  EXPECT_EQ(h.display().cursor().shape, CursorShape::kBlock);
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
  // The "!" lands at (3,10), right after "World", which shows the cursor and the mode both
  // survived the save.
  h.Type("!");  // typing goes on in the main mode
  EXPECT_EQ(h.DocRow(3), Padded("    World!"));
}

TEST(SaveScreen, OffersTheCurrentNameAndAnEmptyAnswerKeepsIt) {
  ScratchDir dir;
  Harness h;
  Save(h, "first");
  h.Type("x");
  // Reopening the save prompt after a named save offers that name in the box: one border
  // character, "Filename:", the 5-character name, 13 blanks and the closing border, 29 columns in
  // all.
  h.Press({keys::F(2), keys::F(2)});
  EXPECT_EQ(h.ScreenRow(22).substr(29, 29),
            "\xb3"
            "Filename:first" +
                std::string(13, ' ') + "\xb3");
  // An empty answer takes the offered name, so the typed "x" reaches the file "first".
  h.Press({keys::Enter});
  EXPECT_EQ(ReadWholeFile("first").substr(0, 1), "x");
  h.Press({keys::F(2), keys::F(2)});
  h.Type("second");
  h.Press({keys::Enter});
  EXPECT_EQ(h.editor().fileName, "second");
  EXPECT_TRUE(fs::exists("second"));
}

// The row shows exactly what Enter takes: typing over the default blanks
// the rest of it at once; taking the whole answer back shows it again.
TEST(SaveScreen, TypingOverTheOfferedNameBlanksItsRest) {
  ScratchDir dir;
  Harness h;
  Save(h, "pit.bbs");
  // The box starts at screen column 30 (index 29); "Filename:" fills columns 31–39, so the answer
  // begins at column 40.
  const auto answerRow = [&] { return h.ScreenRow(22).substr(29, 29); };
  // Rebuilds the box row for an answer: 1 + 9 + 18 + 1 = 29 columns, so an answer fills at most 18
  // columns.
  const auto inBox = [](const std::string& answer) {
    return "\xb3"
           "Filename:" +
           answer + std::string(18 - answer.size(), ' ') + "\xb3";
  };
  // Each step runs its keys and then checks the box text and the cursor; the steps share one
  // harness, so each one starts from the previous step's state.
  const struct {
    const char* what;
    std::function<void()> keys;
    std::string shown;
    std::pair<int, int> cursor;
  } steps[] = {
      {"the offer",
       [&] {
         // With the offer untouched, the cursor sits on the offer's first character (column 40),
         // not after its end.
         h.Press({keys::F(2), keys::F(2)});
       },
       inBox("pit.bbs"),
       {22, 40}},
      {"a first character", [&] { h.Type("b"); }, inBox("b"), {22, 41}},
      {"two more", [&] { h.Type("as"); }, inBox("bas"), {22, 43}},
      {"all taken back",
       [&] {
         // Erasing the three typed characters restores the offer and puts the cursor back at
         // column 40.
         h.Press({keys::Backspace, keys::Backspace, keys::Backspace});
       },
       inBox("pit.bbs"),
       {22, 40}},
      {"a paste", [&] { h.Paste("x"); }, inBox("x"), {22, 41}},
      {"Esc", [&] { h.Press({keys::Esc}); }, inBox("pit.bbs"), {22, 40}},
      {"typed again", [&] { h.Type("bas"); }, inBox("bas"), {22, 43}},
  };
  for (const auto& step : steps) {
    step.keys();
    // The step name in the message shows which step failed, since all the steps run in one test.
    EXPECT_EQ(answerRow(), step.shown) << "after " << step.what;
    EXPECT_EQ(std::make_pair(h.display().cursor().row, h.display().cursor().col), step.cursor)
        << "after " << step.what;
  }
  h.Press({keys::Enter});
  EXPECT_EQ(h.editor().fileName, "bas");
  EXPECT_TRUE(fs::exists("bas"));
  // The offer untouched is still taken.
  h.Type("y");
  // F2 F2 Enter with nothing typed takes the offer "bas", so the new "y" overwrites that file's
  // first byte.
  h.Press({keys::F(2), keys::F(2), keys::Enter});
  EXPECT_EQ(ReadWholeFile("bas").substr(0, 1), "y");
}

TEST(SaveScreen, AnEmptyAnswerWithoutANameWritesNothing) {
  ScratchDir dir;
  Harness h;
  Draw(h);
  // With no current name and an empty answer, the save is dropped: no file is created and the main
  // mode returns.
  h.Press({keys::F(2), keys::F(2), keys::Enter});
  EXPECT_TRUE(fs::is_empty(dir.path()));
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
}

TEST(SaveScreen, TakesTwelveCharactersAndAsksAgainForThirteen) {
  ScratchDir dir;
  Harness h;
  // Twelve characters is the longest name accepted.
  Save(h, "abcdefghijkl");
  EXPECT_TRUE(fs::exists("abcdefghijkl"));

  h.Press({keys::F(2), keys::F(2)});
  h.Type("abcdefghijklm");
  // Thirteen characters are refused without writing, and the prompt comes back with the long name
  // offered.
  h.Press({keys::Enter});  // the box and the prompt again, the long name as default
  EXPECT_EQ(h.ScreenRow(22).substr(30, 22), "Filename:abcdefghijklm");
  h.Press({keys::Enter});  // an empty answer keeps the long name: asked again
  EXPECT_EQ(h.ScreenRow(22).substr(30, 22), "Filename:abcdefghijklm");
  // The bottom row still shows the file menu's labels, not the main ones: the prompt never left
  // the file menu.
  EXPECT_EQ(h.ScreenRow(25),
            "1Help   2Save   3Load   4Dir    5       6       7       8       9       10Main  ");
  h.Type("short");
  h.Press({keys::Enter});
  EXPECT_FALSE(fs::exists("abcdefghijklm"));
  EXPECT_TRUE(fs::exists("short"));
  EXPECT_EQ(h.editor().fileName, "short");
}

TEST(SaveScreen, UsesTheNameExactlyAsTypedRelativeToTheCurrentDirectory) {
  ScratchDir dir;
  fs::create_directory("sub");
  Harness h;
  // The name is used as a path relative to the scratch directory, with its case and its
  // subdirectory kept.
  Save(h, "sub/Pic.Scr");
  EXPECT_TRUE(fs::exists(dir.path() / "sub" / "Pic.Scr"));
  // Surrounding blanks are trimmed, so the file is "a b;c" (5 characters), which fits the
  // 12-character limit.
  Save(h, " a b;c ");  // blanks inside kept, around removed; nothing is a command
  EXPECT_TRUE(fs::exists("a b;c"));
}

TEST(SaveScreen, ReplacesAFileKeepingItsPermissionBitsAndTheOldOneAsNameTilde) {
  ScratchDir dir;
  WriteWholeFile("pic", "old contents");
  // Uncommon permission bits, so copying them can be told apart from using a default mode.
  const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions("pic", perms);
  Harness h;
  Draw(h);
  Save(h, "pic");
  EXPECT_EQ(ReadWholeFile("pic"), FormatScreenFile(h.editor().doc));
  // The new file gets the old file's permissions, and so does the ~ copy.
  EXPECT_EQ(fs::status("pic").permissions(), perms);
  EXPECT_EQ(ReadWholeFile("pic~"), "old contents");
  EXPECT_EQ(fs::status("pic~").permissions(), perms);
  // Exactly two entries, pic and pic~: no temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);
}

// A bulletin-board export under `name`, or under the name offered.
void ExportTo(Harness& h, const std::string& name = "") {
  h.Press({keys::F(4)});
  h.Type("B");
  h.Press({keys::Enter});
  h.Type(name);
  h.Press({keys::Enter});
}

// The screen file (last loaded or saved) keeps every content it loses as
// NAME~, again and again; another file keeps the first content this run
// replaces. An export over the screen file leaves the screen unsaved.
TEST(SaveScreen, TheScreenFileKeepsWhatEachWriteReplaces) {
  ScratchDir dir;
  // Files end in CR LF, the line ending the loader splits on.
  WriteWholeFile("pic", "original\r\n");
  WriteWholeFile("other", "other's\r\n");
  Harness h;
  Load(h, "pic");
  h.Type("A");
  Save(h, "pic");
  const std::string screenA = ReadWholeFile("pic");
  EXPECT_EQ(ReadWholeFile("pic~"), "original\r\n");

  // ExportTo with no name types nothing, so the second Enter takes the name the prompt offers.
  ExportTo(h);  // Enter takes the name offered, the save's
  const std::string exportA = ReadWholeFile("pic");
  EXPECT_NE(exportA, screenA);
  EXPECT_EQ(ReadWholeFile("pic~"), screenA) << "the saved screen is kept again";
  EXPECT_TRUE(HasUnsavedChanges(h.editor())) << "the screen is on the disk nowhere";

  Save(h, "pic");
  EXPECT_EQ(ReadWholeFile("pic"), screenA);
  EXPECT_EQ(ReadWholeFile("pic~"), exportA);
  EXPECT_FALSE(HasUnsavedChanges(h.editor()));

  h.Type("B");
  Save(h, "pic");
  EXPECT_EQ(ReadWholeFile("pic~"), screenA);

  ExportTo(h, "other");
  // "other" is not the screen file, so its first replaced content is kept in other~.
  EXPECT_EQ(ReadWholeFile("other~"), "other's\r\n");
  EXPECT_FALSE(HasUnsavedChanges(h.editor())) << "an export elsewhere leaves the screen saved";
  h.Type("C");
  ExportTo(h, "other");
  EXPECT_EQ(ReadWholeFile("other~"), "other's\r\n") << "another file keeps its first content";

  // A load makes the loaded file the screen file.
  Load(h, "other");
  const std::string loaded = ReadWholeFile("other");
  h.Type("D");
  ExportTo(h);
  EXPECT_EQ(ReadWholeFile("other~"), loaded);
  EXPECT_TRUE(HasUnsavedChanges(h.editor()));
  // None of these writes beeped, so none of them failed.
  EXPECT_EQ(h.display().bells(), 0u);
}

TEST(SaveScreen, AnExportOverTheSavedFileLosesNothingAndTheListingShowsTheCopy) {
  ScratchDir dir;
  Harness h;
  Draw(h);
  Save(h, "pic");
  const std::string screen = ReadWholeFile("pic");
  h.Press({keys::F(4)});
  h.Type("B");
  // The first Enter answers the export prompt with "B"; the second takes the offered name "pic".
  h.Press({keys::Enter, keys::Enter});  // the name offered is the save's
  // The export writes each row's text, then a blank, then CR LF; row 2 holds only the blank.
  EXPECT_EQ(ReadWholeFile("pic"), "Hello \r\n \r\n    World \r\n");
  EXPECT_EQ(ReadWholeFile("pic~"), screen);
  h.Press({keys::F(2), keys::F(4)});
  // F2 F4 opens the directory listing, and the ~ copy appears in it as an ordinary entry.
  EXPECT_EQ(h.ScreenRow(4).substr(34, 5), "pic~ ");
}

TEST(SaveScreen, ThroughASymbolicLinkReplacesTheFileItPointsTo) {
  ScratchDir dir;
  WriteWholeFile("target", "old");
  // "link" points to "target" by a relative path, so both lie in the scratch directory.
  fs::create_symlink("target", "link");
  Harness h;
  Draw(h);
  Save(h, "link");
  // The link itself is left in place; only the file it points to gets the new content.
  EXPECT_TRUE(fs::is_symlink("link"));
  EXPECT_EQ(ReadWholeFile("target"), FormatScreenFile(h.editor().doc));
}

// kAll runs with the test's own rights; the other two run the save under Unprivileged, with its
// second argument false or true.
enum class Rights { kAll, kReadOnlyDir, kUnprivileged };

struct FailureCase {
  const char* name;
  const char* fileName;
  Rights rights;
};

class SaveFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(SaveFailure, LeavesTheOldFileAndTheDocumentAndBeepsAndPauses) {
  ScratchDir dir;
  fs::create_directory("adir");
  WriteWholeFile("old", "old contents");
  fs::permissions("old", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  Harness h;
  Draw(h);
  // Snapshot of the document, to prove that a failed save changes nothing in memory.
  const std::string before = FormatScreenFile(h.editor().doc);
  {
    // The Unprivileged object exists only inside this block, so its rights apply to the Save and
    // not to the checks that follow.
    std::optional<Unprivileged> user;
    if (GetParam().rights != Rights::kAll) {
      user.emplace(dir.path(), GetParam().rights == Rights::kUnprivileged);
    }
    Save(h, GetParam().fileName);
  }
  EXPECT_EQ(ReadWholeFile("old"), "old contents");
  EXPECT_TRUE(fs::is_directory("adir"));
  // Still only adir and old: a failed save creates no file, no temporary and no ~ copy.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);
  EXPECT_EQ(FormatScreenFile(h.editor().doc), before);
  EXPECT_EQ(h.display().bells(), 1u);
  // The failure message pauses about three seconds; the bounds allow half a second either way on
  // the fake console's sleep total.
  EXPECT_GE(h.console().slept(), 2500ms);
  EXPECT_LE(h.console().slept(), 3500ms);
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
}

INSTANTIATE_TEST_SUITE_P(
    SaveScreen, SaveFailure,
    testing::Values(FailureCase{"NameIsADirectory", "adir", Rights::kAll},
                    FailureCase{"MissingDirectory", "nodir/pic", Rights::kAll},
                    FailureCase{"ReadOnlyDirectoryNewFile", "new", Rights::kReadOnlyDir},
                    FailureCase{"ReadOnlyDirectoryOldFile", "old", Rights::kReadOnlyDir},
                    FailureCase{"ReadOnlyFile", "old", Rights::kUnprivileged}),
    CaseName());

struct ReasonCase {
  const char* name;
  const char* fileName;
  const char* reason;
};

class SafeWriteReason : public testing::TestWithParam<ReasonCase> {};

TEST_P(SafeWriteReason, IsTheSystemsOwn) {
  ScratchDir dir;
  fs::create_directory("adir");
  // WriteFileSafely returns an empty string on success and otherwise a reason text, which is
  // compared verbatim.
  EXPECT_EQ(WriteFileSafely(GetParam().fileName, "x"), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(SaveScreen, SafeWriteReason,
                         testing::Values(ReasonCase{"Directory", "adir", "Is a directory"},
                                         ReasonCase{"TrailingSlash", "new/", "Is a directory"},
                                         ReasonCase{"MissingDirectory", "no/x",
                                                    "No such file or directory"},
                                         ReasonCase{"Device", "/dev/null", "Not an ordinary file"},
                                         ReasonCase{"Fine", "new", ""}),
                         CaseName());

TEST(SafeWrite, SaysPermissionDeniedInAReadOnlyDirectory) {
  ScratchDir dir;
  // A single-argument Unprivileged makes the scratch directory unwritable for this check.
  Unprivileged readOnly(dir.path());
  EXPECT_EQ(WriteFileSafely("new", "x"), "Permission denied");
}

TEST(NameBox, ShowsAFailureInABoxWideEnoughForIt) {
  FakeConsole console;
  Editor ed(console, DisplayMode::kColor);
  // The message is 39 characters, wider than the 27-column inside of the name box.
  ShowNameBoxMessage(ed, "Cannot write: No such file or directory");
  const std::string row21(ed.display.RowText(21));
  const std::string row22(ed.display.RowText(22));
  // The box grows to the message: 39 + 2 borders = 41 columns, starting at the same column 30.
  EXPECT_EQ(row22.substr(29, 41),
            "\xb3"
            "Cannot write: No such file or directory"
            "\xb3");
  // The top border on row 21 widens to match: a corner, 39 line characters and a corner.
  EXPECT_EQ(row21.substr(29, 41), "\xda" + std::string(39, '\xc4') + "\xbf");
  EXPECT_FALSE(ed.display.cursor().visible);
  ShowNameBoxMessage(ed, "short");
  // A short message keeps the prompt's 29-column box: "short" plus 22 blanks fills the 27 columns
  // inside.
  EXPECT_EQ(std::string(ed.display.RowText(22)).substr(29, 29),
            "\xb3"
            "short" +
                std::string(22, ' ') + "\xb3");
}

TEST(LoadScreen, ReadsTheFileIntoTheDocumentAndPutsTheCursorHome) {
  ScratchDir dir;
  // Row 2 is an empty line, so two CR LF in a row must give a blank document row.
  WriteWholeFile("pic", "first\r\n\r\nthird\r\n");
  Harness h;
  h.Type("xyz");
  MoveTo(h, 5, 7);
  Load(h, "pic");
  EXPECT_EQ(h.DocRow(1), Padded("first"));
  EXPECT_EQ(h.DocRow(2), Padded(""));
  EXPECT_EQ(h.DocRow(3), Padded("third"));
  // Rows beyond the file's three lines, down to row 24, come out blank rather than keeping the
  // earlier "xyz".
  EXPECT_EQ(h.DocRow(24), Padded(""));
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 1));
  EXPECT_EQ(h.display().cursor(), (DisplayCursor{1, 1, true, CursorShape::kBlock}));
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  EXPECT_EQ(h.editor().fileName, "pic");
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
  // A successful load shows no message, so no pause.
  EXPECT_EQ(h.console().slept(), 0ms);
}

TEST(LoadScreen, BringsBackASavedScreen) {
  ScratchDir dir;
  Harness h;
  Draw(h);
  // Keys that draw a box over the text, so the round trip covers more than typed letters.
  h.Press({keys::Home, keys::Down, keys::Right, keys::Right, keys::PgDn});  // a box
  const std::string saved = FormatScreenFile(h.editor().doc);
  Save(h, "pic");
  // After F9 the first row is blank, so the equality below can only come from the load.
  h.Press({keys::F(9)});
  EXPECT_EQ(h.DocRow(1), Padded(""));
  Load(h, "pic");
  EXPECT_EQ(FormatScreenFile(h.editor().doc), saved);
}

struct NotFoundCase {
  const char* name;
  const char* fileName;
  bool unprivileged;
};

class LoadNotFound : public testing::TestWithParam<NotFoundCase> {};

TEST_P(LoadNotFound, SaysNonExistantFileBeepsPausesAndKeepsTheDocument) {
  ScratchDir dir;
  fs::create_directory("adir");
  WriteWholeFile("secret", "hidden\r\n");
  // Owner write only: once Unprivileged takes effect the file cannot be read, though it exists.
  fs::permissions("secret", fs::perms::owner_write);
  Harness h;
  Draw(h);
  h.Press({keys::F(2), keys::F(3)});
  h.Type(GetParam().fileName);
  {
    std::optional<Unprivileged> user;
    // The rights change only around Enter; the name was typed before with the test's own rights.
    if (GetParam().unprivileged) user.emplace(dir.path());
    h.Press({keys::Enter});
  }
  EXPECT_EQ(h.DocRow(1), Padded("Hello"));
  EXPECT_EQ(h.DocRow(3), Padded("    World"));
  EXPECT_EQ(h.display().bells(), 1u);
  EXPECT_GE(h.console().slept(), 2500ms);
  EXPECT_LE(h.console().slept(), 3500ms);
  // A failed load still moves the cursor home and keeps the typed name as the current name.
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 1));
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  EXPECT_EQ(h.editor().fileName, GetParam().fileName);
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
}

INSTANTIATE_TEST_SUITE_P(LoadScreen, LoadNotFound,
                         testing::Values(NotFoundCase{"Missing", "nofile", false},
                                         NotFoundCase{"Directory", "adir", false},
                                         NotFoundCase{"Unreadable", "secret", true},
                                         NotFoundCase{"Device", "/dev/zero", false}),
                         CaseName());

TEST(LoadScreen, AnEmptyAnswerEmptiesTheNameAndLeavesTheDocument) {
  ScratchDir dir;
  Harness h;
  Save(h, "pic");
  Draw(h);
  // An empty load answer reads nothing but clears the current name, undoing the earlier save's
  // "pic".
  Load(h, "");
  EXPECT_EQ(h.DocRow(1), Padded("Hello"));
  EXPECT_EQ(h.editor().fileName, "");
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 1));
  EXPECT_EQ(h.console().slept(), 0ms);
  h.Press({keys::F(2), keys::F(2)});  // the save now offers no default
  // The empty offer is shown as 18 blanks after "Filename:", where the answer would go.
  EXPECT_EQ(h.ScreenRow(22).substr(30, 27), "Filename:" + std::string(18, ' '));
}

TEST(LoadScreen, AsksAgainForAThirteenCharacterName) {
  ScratchDir dir;
  // The file with the twelve-character prefix exists, so the load asks again because of the length
  // and not because the file is missing.
  WriteWholeFile("abcdefghijkl", "twelve\r\n");
  Harness h;
  Load(h, "abcdefghijklm");
  EXPECT_EQ(h.ScreenRow(22).substr(30, 9), "Filename:");
  h.Type("abcdefghijkl");
  h.Press({keys::Enter});
  EXPECT_EQ(h.DocRow(1), Padded("twelve"));
}

TEST(LoadScreen, TheFileNamedAtStartUpIsLoaded) {
  ScratchDir dir;
  // The name as the system gives it (UTF-8), and as the editor holds it.
  for (const auto& [given, held] :
       {std::pair{"start.scr", "start.scr"}, std::pair{"\xc3\xa9.scr", "\x82.scr"}}) {
    WriteWholeFile(given, "from the command line\r\n");
    // The Harness takes command-line arguments; a UTF-8 name arrives as bytes and is held as its
    // one-byte code page form.
    Harness h({given});
    EXPECT_EQ(h.DocRow(1), Padded("from the command line"));
    EXPECT_EQ(h.editor().fileName, held);
    EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
    EXPECT_TRUE(h.DisplayMirrorsDocument());
    // After F9 the document stays blank, so the start-up file is not read again.
    h.Press({keys::F(9)});  // loaded once per run
    EXPECT_EQ(h.DocRow(1), Padded(""));
  }
}

TEST(LoadScreen, AStartUpFileWhoseNameStartsWithDashesIsLoaded) {
  ScratchDir dir;
  WriteWholeFile("--x", "dashed\r\n");
  // "--" ends option parsing before "--x"; "./--x" needs no "--" because it does not start with a
  // dash.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--", "--x"}, std::vector<std::string>{"./--x"}}) {
    Harness h(args);
    EXPECT_EQ(h.DocRow(1), Padded("dashed")) << args[0];
  }
}

TEST(LoadScreen, AMissingStartUpFileLeavesABlankDocument) {
  ScratchDir dir;
  // The file name follows a leading argument; the missing file beeps once, leaves the document
  // blank and is still kept as the current name.
  Harness h({"C", "missing"});
  EXPECT_EQ(h.DocRow(1), Padded(""));
  EXPECT_EQ(h.display().bells(), 1u);
  EXPECT_EQ(h.editor().fileName, "missing");
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
}

TEST(FileNames, CrossBetweenCodePage437AndUtf8) {
  // Every single byte from 1 to 255 survives the trip to a system name and back unchanged; byte 0
  // is left out.
  for (int code = 1; code < 256; ++code) {
    const std::string name(1, static_cast<char>(code));
    EXPECT_EQ(EditorName(SystemName(name)), name) << code;
  }
  struct Case {
    const char* system;
    std::optional<std::string> editor;
    const char* shown;
  };
  // editor is nullopt where the system name has no editor form; shown always exists and puts "?"
  // in place of each character that cannot be mapped.
  const Case cases[] = {
      {"pic.scr", "pic.scr", "pic.scr"},
      {"\xc3\xa9.scr", "\x82.scr", "\x82.scr"},
      {"\xe2\x94\x8c\xe2\x94\x80", "\xda\xc4", "\xda\xc4"},      // box lines
      {"\xe6\x97\xa5\xe6\x9c\xac.scr", std::nullopt, "??.scr"},  // no code page 437 form
      {"a\tb", std::nullopt, "a?b"},                             // a control code
      {"bad\xff\xc3", std::nullopt, "bad??"},                    // not UTF-8
      // One to one: only a code's own glyph names it, never another code
      // point of the same shape.
      {"\xc3\x9f", "\xe1", "\xe1"},         // ß, code 225
      {"\xce\xb2", std::nullopt, "?"},      // β, drawn like ß
      {"\xc2\xb5", "\xe6", "\xe6"},         // µ, the micro sign, code 230
      {"\xce\xbc", std::nullopt, "?"},      // μ, the Greek letter
      {"\xce\xa9", "\xea", "\xea"},         // Ω, the Greek letter, code 234
      {"\xe2\x84\xa6", std::nullopt, "?"},  // the ohm sign
      {"\xe2\x96\xb6", std::nullopt, "?"},  // ▶, drawn like ►
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EditorName(c.system), c.editor) << c.system;
    EXPECT_EQ(ShownName(c.system), c.shown) << c.system;
    // The reverse mapping is checked only where a form exists, so mapped names go back to exactly
    // the same bytes.
    if (c.editor) {
      EXPECT_EQ(SystemName(*c.editor), c.system);
    }
  }
}

TEST(SaveScreen, ATypedNameIsAUtf8PathAndCountsCharacters) {
  ScratchDir dir;
  Harness h;
  Draw(h);
  // Twelve characters of one byte each in the editor: within the limit, even though the name is 24
  // bytes on disk.
  const std::string twelve(12, '\x82');
  Save(h, twelve);
  std::string onDisk;
  // Each editor byte becomes a two-byte UTF-8 sequence, so the disk name is 24 bytes long.
  for (int i = 0; i < 12; ++i) onDisk += "\xc3\xa9";
  EXPECT_EQ(ReadWholeFile(onDisk), FormatScreenFile(h.editor().doc));
  EXPECT_EQ(h.editor().fileName, twelve);
  h.Press({keys::F(9)});
  Load(h, twelve);
  EXPECT_EQ(h.DocRow(1), Padded("Hello"));
}

TEST(SaveScreen, ANameWithCharactersOutsideCodePage437IsRefusedAndAskedAgain) {
  ScratchDir dir;
  Harness h;
  h.Press({keys::F(2), keys::F(2)});
  // A key event whose scan field marks a character with no code page form.
  const KeyEvent noForm{0, scan::kNoCodePageForm, scan::kNoCodePageForm, 0};
  h.Press({noForm, noForm});  // a name typed as two characters of another script
  h.Type(".scr");
  EXPECT_EQ(h.display().bells(), 2u);  // each refused as it was typed
  EXPECT_EQ(h.ScreenRow(22).substr(30, 13), "Filename:.scr");
  // ".scr" is what the box shows, yet Enter is still refused: a third bell and a pause, nothing
  // written, and the box emptied.
  h.Press({keys::Enter});
  EXPECT_EQ(h.display().bells(), 3u);  // the message
  EXPECT_GE(h.console().slept(), 2500ms);
  EXPECT_TRUE(fs::is_empty(dir.path()));
  // After the refusal the prompt comes back with no offer, not with the refused text.
  EXPECT_EQ(h.ScreenRow(22).substr(30, 27), "Filename:" + std::string(18, ' '));
  h.Type("ok");
  h.Press({keys::Enter});
  EXPECT_TRUE(fs::exists("ok"));
}

TEST(LoadScreen, AStartUpNameOutsideCodePage437IsAskedFor) {
  ScratchDir dir;
  WriteWholeFile("\xc3\xa9.scr", "accented\r\n");
  Harness h({"\xe6\x97\xa5.scr"});
  EXPECT_EQ(h.display().bells(), 1u);
  EXPECT_EQ(h.ScreenRow(22).substr(30, 9), "Filename:");
  h.Type("\x82.scr");
  h.Press({keys::Enter});
  EXPECT_EQ(h.DocRow(1), Padded("accented"));
}

// Files whose names differ only in characters of the same shape, each
// holding its own name: a start-up name opens its own file or is asked for,
// never another.
struct LookalikeCase {
  const char* name;
  const char* onDisk;  // the file's name, UTF-8
  bool opens;          // else the name is refused and asked for
};

class LookalikeNames : public testing::TestWithParam<LookalikeCase> {};

TEST_P(LookalikeNames, OpenTheirOwnFileOrNone) {
  ScratchDir dir;
  // Each file holds "file " and its own name, so reading it proves which of the lookalikes was
  // opened.
  for (const char* name :
       {"\xc3\x9f", "\xce\xb2", "\xc2\xb5", "\xce\xbc", "\xce\xa9", "\xe2\x84\xa6"}) {
    WriteWholeFile(std::string(name) + ".scr", std::string("file ") + name + "\r\n");
  }
  // The start-up argument is the UTF-8 name plus ".scr".
  Harness h({GetParam().onDisk + std::string(".scr")});
  if (GetParam().opens) {
    EXPECT_EQ(h.display().bells(), 0u);
    // The file read back through the held name has to contain its own name, not a lookalike's.
    EXPECT_EQ(ReadWholeFile(SystemName(h.editor().fileName)),
              std::string("file ") + GetParam().onDisk + "\r\n");
    EXPECT_EQ(SystemName(h.editor().fileName), GetParam().onDisk + std::string(".scr"));
    return;
  }
  // A refused name beeps once, asks again, and loads nothing.
  EXPECT_EQ(h.display().bells(), 1u);
  EXPECT_EQ(h.ScreenRow(22).substr(30, 9), "Filename:");
  EXPECT_EQ(h.DocRow(1), Padded(""));
}

INSTANTIATE_TEST_SUITE_P(LoadScreen, LookalikeNames,
                         testing::Values(LookalikeCase{"SharpS", "\xc3\x9f", true},
                                         LookalikeCase{"Beta", "\xce\xb2", false},
                                         LookalikeCase{"MicroSign", "\xc2\xb5", true},
                                         LookalikeCase{"GreekMu", "\xce\xbc", false},
                                         LookalikeCase{"GreekOmega", "\xce\xa9", true},
                                         LookalikeCase{"OhmSign", "\xe2\x84\xa6", false}),
                         test::CaseName());

// A name typed as β (which the keyboard types as ß's code) would name ß's
// file: it is refused, and so is a pasted character that is not its code's
// own glyph (β, or a heavy line drawn as a double one); ß typed as itself
// saves as ß.
TEST(SaveScreen, ANameWithALookalikeIsRefused) {
  // Three ways of entering a refused name, each tried in a fresh scratch directory and harness.
  const struct {
    const char* what;
    std::function<void(Harness&)> name;
  } ways[] = {
      {"typed",
       [](Harness& h) {
         // Character code 225 paired with the scan::kLookalike marker, as a key press.
         h.Press({KeyEvent{225, 0, scan::kLookalike, 0}});
       }},
      {"pasted", [](Harness& h) { h.Paste("\xce\xb2"); }},
      {"pasted near", [](Harness& h) { h.Paste("\xe2\x94\x81"); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    ScratchDir dir;
    Harness h;
    Draw(h);
    h.Press({keys::F(2), keys::F(2)});
    way.name(h);
    h.Type(".scr");
    h.Press({keys::Enter});
    EXPECT_EQ(h.display().bells(), 1u);
    EXPECT_TRUE(fs::is_empty(dir.path()));
    // Code 225 typed directly is accepted, and it is saved under the two-byte UTF-8 name checked
    // below.
    h.Type("\xe1.scr");
    h.Press({keys::Enter});
    EXPECT_EQ(ReadWholeFile("\xc3\x9f.scr"), FormatScreenFile(h.editor().doc));
  }
}

TEST(LoadScreen, AnOverLongStartUpNameIsAskedFor) {
  ScratchDir dir;
  WriteWholeFile("pic", "asked\r\n");
  // 20 characters, over the 12-character limit, so the prompt opens at start-up instead of a load.
  Harness h({"a-very-long-name.scr"});
  EXPECT_EQ(h.ScreenRow(22).substr(30, 9), "Filename:");
  h.Type("pic");
  h.Press({keys::Enter});
  EXPECT_EQ(h.DocRow(1), Padded("asked"));
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
}

}  // namespace
}  // namespace tg::test
