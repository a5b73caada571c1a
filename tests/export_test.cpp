/*
 * Tests screen export. BuildExportLines turns a Document and ExportSettings into lines, either
 * numbered program lines for every one of the 24 rows or BBS lines. FormatExportFile joins the
 * lines with CR LF. The F4 dialogue asks for the settings one question at a time and then writes
 * the file under the name given. Worked examples compare lines exactly, parameter cases vary one
 * setting of the worked example each, and dialogue tests drive a Harness key by key inside a
 * scratch directory. The peer tests run a BASIC interpreter and an ANSI renderer on exported files
 * and are skipped when those programs are not installed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "export/ExportLines.h"
#include "files/ScreenFile.h"
#include "support/Cases.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"
#include "support/ScratchDir.h"
#include "support/Screens.h"

namespace tg::test {
namespace {

using test::PrintTo;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The settings of the worked example: numbered from 100 by 10, trimmed,
// "OUT " before and ";" after each row, quoted.
ExportSettings WorkedExample() {
  // Row r is numbered lineNumber + (r - 1) * increment, so row 3 gets 100 + 2 * 10 = 120 and row
  // 24 gets 100 + 23 * 10 = 330.
  ExportSettings s;
  s.numbered = true;
  s.lineNumber = 100;
  s.increment = 10;
  s.rightTrim = true;
  s.openingText = "OUT ";
  s.closingText = ";";
  s.quoted = true;
  return s;
}

Document HelloOnRow3() {
  Document doc;
  doc.SetRow(3, "Hello");
  return doc;
}

TEST(ExportLines, WorkedExampleByteForByte) {
  const ExportLines out = BuildExportLines(HelloOnRow3(), WorkedExample());
  // A program export has a line for each of the 24 rows, blank rows included.
  ASSERT_EQ(out.count, 24);
  const std::vector<unsigned char> line3 = {32, 49, 50,  48,  32,  79,  85, 84, 32,
                                            34, 72, 101, 108, 108, 111, 34, 59};
  EXPECT_EQ(out.lines[2], std::string(line3.begin(), line3.end()));
  // Row 4 is blank, so after trimming only the empty quotes remain; its number is 100 + 3 * 10 =
  // 130.
  EXPECT_EQ(out.lines[3], " 130 OUT \"\";");
  const std::string file = FormatExportFile(out);
  // Each line appears in the file followed by CR LF.
  EXPECT_NE(file.find(out.lines[2] + "\r\n"), std::string::npos);
}

struct LineCase {
  const char* name;
  // Each case applies change to the worked example's settings and checks one whole line; row is
  // 1-based, so the lookup subtracts one.
  void (*change)(ExportSettings&);
  int row;               // 1..24
  std::string expected;  // the whole line
};

class ExportLine : public testing::TestWithParam<LineCase> {};

TEST_P(ExportLine, IsBuiltSo) {
  ExportSettings s = WorkedExample();
  GetParam().change(s);
  Document doc = HelloOnRow3();
  doc.SetRow(7, "seven");
  EXPECT_EQ(BuildExportLines(doc, s).lines[GetParam().row - 1], GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    ExportLines, ExportLine,
    testing::Values(
        LineCase{"MarkerIsTheRowNumber", [](ExportSettings& s) { s.openingText = "AT^,"; }, 3,
                 " 120 AT 3,\"Hello\";"},
        LineCase{"OffsetAddsToTheRow",
                 [](ExportSettings& s) {
                   // The marker is replaced by NumberText of the row, which puts a space before a
                   // non-negative number, so on row 3 "AT^," becomes "AT 3,".
                   s.openingText = "AT^,";
                   // The offset is added to the row before it replaces the marker: 3 + 5 = 8.
                   s.offset = 5;
                 },
                 3, " 120 AT 8,\"Hello\";"},
        LineCase{"Line24Number", [](ExportSettings&) {}, 24, " 330 OUT \"\";"},
        LineCase{"NegativeStart", [](ExportSettings& s) { s.lineNumber = -5; }, 1, "-5 OUT \"\";"},
        LineCase{"MarkerAloneRow1",
                 [](ExportSettings& s) {
                   // Without numbering the line starts with the opening text itself, so the marker
                   // alone gives " 1" on row 1 and " 24" on row 24.
                   s.numbered = false;
                   s.openingText = "^";
                 },
                 1, " 1\"\";"},
        LineCase{"MarkerAloneRow24",
                 [](ExportSettings& s) {
                   s.numbered = false;
                   s.openingText = "^";
                 },
                 24, " 24\"\";"},
        LineCase{"OnlyTheFirstMarker",
                 [](ExportSettings& s) {
                   s.numbered = false;
                   // Only the first marker is replaced: on row 1, "A^B^C" becomes "A 1B^C".
                   s.openingText = "A^B^C";
                   s.closingText = "";
                   s.quoted = false;
                 },
                 1, "A 1B^C"},
        LineCase{"ClosingMarker",
                 [](ExportSettings& s) {
                   s.numbered = false;
                   s.openingText = "";
                   // The closing text takes the marker too: on row 7, "R ^" becomes "R" + " " + "
                   // 7".
                   s.closingText = "R ^";
                   s.quoted = false;
                 },
                 7, "sevenR  7"},
        LineCase{"NoTrimKeepsEighty", [](ExportSettings& s) { s.rightTrim = false; }, 3,
                 " 120 OUT \"Hello" + std::string(75, ' ') + "\";"},
        LineCase{"NumberGrowsAlsoUnnumbered",
                 [](ExportSettings& s) {
                   // With numbering off and no opening text, only the quoted, trimmed row and the
                   // closing text are left.
                   s.numbered = false;
                   s.openingText = "";
                 },
                 3, "\"Hello\";"},
        // 16-bit numbers wrap around: 32767 + 1 is -32768.
        LineCase{"LineNumberWrapsPast32767",
                 [](ExportSettings& s) {
                   s.lineNumber = 32767;
                   s.increment = 1;
                 },
                 2, "-32768 OUT \"\";"},
        LineCase{"LineNumberWrapsPastMinus32768",
                 [](ExportSettings& s) {
                   s.lineNumber = -32768;
                   // Going the other way, -32768 - 1 wraps to 32767, which is printed with its
                   // leading space.
                   s.increment = -1;
                 },
                 2, " 32767 OUT \"\";"},
        LineCase{"MarkerWrapsPast32767",
                 [](ExportSettings& s) {
                   s.numbered = false;
                   s.openingText = "^";
                   // The marker value is row + offset: 3 + 32767 = 32770, which wraps to 32770 -
                   // 65536 = -32766.
                   s.offset = 32767;
                 },
                 3, "-32766\"Hello\";"}),
    CaseName());

TEST(ExportLines, PlainProgramExportIsTheScreenFile) {
  Document doc = HelloOnRow3();
  // The 'z' in the very last cell, row 24 column 80, shows that the untrimmed default export keeps
  // every cell, byte for byte the same as the screen file.
  doc.Put(24, 80, 'z');
  ExportSettings plain;
  plain.rightTrim = false;
  EXPECT_EQ(FormatExportFile(BuildExportLines(doc, plain)), FormatScreenFile(doc));
}

ExportSettings Bbs() {
  // A BBS export writes the rows up to the last non-blank one. Each row is right-trimmed and given
  // one trailing space.
  ExportSettings s;
  s.kind = ExportKind::kBbs;
  return s;
}

TEST(ExportLines, BbsWorkedExample) {
  Document doc;
  doc.SetRow(1, "Hello");
  doc.SetRow(3, "World");
  // Blank row 2 lies between rows with text, so it becomes a single space.
  EXPECT_EQ(FormatExportFile(BuildExportLines(doc, Bbs())), "Hello \r\n \r\nWorld \r\n");
}

TEST(ExportLines, BbsOfABlankDocumentIsEmpty) {
  // With no non-blank row there are no lines at all, and the file is empty.
  const ExportLines out = BuildExportLines(Document{}, Bbs());
  EXPECT_EQ(out.count, 0);
  EXPECT_EQ(FormatExportFile(out), "");
}

TEST(ExportLines, BbsKeepsBlankRowsBetweenAndUpToRow24) {
  Document doc;
  doc.SetRow(2, "  a");
  doc.SetRow(24, "b");
  // Leading spaces are kept. Because row 24 has text, all 24 rows are written, and blank rows such
  // as 1 and 13 become " ".
  const ExportLines out = BuildExportLines(doc, Bbs());
  EXPECT_EQ(out.count, 24);
  EXPECT_EQ(out.lines[0], " ");
  EXPECT_EQ(out.lines[1], "  a ");
  EXPECT_EQ(out.lines[12], " ");
  EXPECT_EQ(out.lines[23], "b ");
}

TEST(ExportLines, NumberText) {
  // A non-negative number gets a space where a minus sign would go.
  EXPECT_EQ(NumberText(10), " 10");
  EXPECT_EQ(NumberText(0), " 0");
  EXPECT_EQ(NumberText(-5), "-5");
  EXPECT_EQ(NumberText(-32768), "-32768");
}

// The whole dialogue, key by key.

void Answer(Harness& h, const std::string& text) {
  // One answer to one prompt: the text is typed, then Enter is pressed.
  h.Type(text);
  h.Press({keys::Enter});
}

void AnswerAll(Harness& h, const std::vector<std::string>& answers) {
  for (const std::string& a : answers) Answer(h, a);
}

std::string Placed(std::vector<std::pair<int, std::string>> pieces) {
  // Builds an 80-column row with each piece placed at its 1-based column.
  std::string row(80, ' ');
  for (const auto& [col, text] : pieces) row.replace(col - 1, text.size(), text);
  return row;
}

TEST(ExportScreen, AsksEachQuestionInItsPlaceAndWritesTheFile) {
  ScratchDir dir;
  Harness h;
  MoveTo(h, 3, 1);
  h.Type("Hello");
  h.Press({keys::F(4)});
  EXPECT_EQ(h.ScreenRow(1), std::string(80, ' '));
  EXPECT_EQ(h.ScreenRow(3), Placed({{5, "Screen type (P = Program export, B = BBS Screen):"}}));
  EXPECT_EQ(h.display().cursor().shape, CursorShape::kThinLine);
  // The prompt at column 5 is 49 characters long, so the cursor waits at 5 + 49 = 54, right after
  // it.
  EXPECT_EQ(h.display().cursor().col, 54);
  // The answers are: kind, number lines, start number, increment, and right trim.
  AnswerAll(h, {"P", "y", "100", "10", "Y"});
  EXPECT_EQ(h.ScreenRow(5),
            Placed({{5, "Number Lines (y/n):y"}, {30, "Start Number:100"}, {50, "Increment:10"}}));
  EXPECT_EQ(h.ScreenRow(6), Placed({{5, "Right Trim (Y/N):Y"}}));
  EXPECT_EQ(h.ScreenRow(8), Placed({{5, "DO NOT ENTER QUOTES for the following 2 questions"}}));
  EXPECT_EQ(h.ScreenRow(10),
            Placed({{5, "The ' ^ ' character will be replaced with the physical line number"}}));
  EXPECT_EQ(h.ScreenRow(11), Placed({{5, "in the following statements. "}}));
  EXPECT_EQ(h.ScreenRow(13), Placed({{5, "Begin Lines with:"}}));
  // The answers are: opening text, closing text, offset, and quoted.
  AnswerAll(h, {"OUT ", ";", "0", "y"});
  EXPECT_EQ(h.ScreenRow(13), Placed({{5, "Begin Lines with:OUT "}}));
  EXPECT_EQ(h.ScreenRow(14), Placed({{5, "End Lines with:;"}}));
  EXPECT_EQ(h.ScreenRow(16),
            Placed({{5, "Offset from top for line counter metacharacter (0 = none)0"}}));
  EXPECT_EQ(h.ScreenRow(18), Placed({{5, "Does Screen Line Need to be Quoted (y/n):y"}}));
  // The file name is asked in a box on row 22, with "Filename:" starting at column 31.
  EXPECT_EQ(h.ScreenRow(22).substr(29, 10),
            "\xb3"
            "Filename:");
  EXPECT_EQ(h.display().cursor().shape, CursorShape::kUnderline);
  Answer(h, "out.bas");

  const std::string file = ReadWholeFile("out.bas");
  std::istringstream lines(file);
  std::vector<std::string> got;
  // getline splits at '\n', so each line keeps the '\r' of its CR LF.
  for (std::string line; std::getline(lines, line);) got.push_back(line);
  ASSERT_EQ(got.size(), 24u);
  EXPECT_EQ(got[2], " 120 OUT \"Hello\";\r");
  EXPECT_EQ(got[23], " 330 OUT \"\";\r");
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
  // The export restores the document on screen, the main-mode labels, and the cursor where typing
  // left it.
  EXPECT_EQ(h.Cursor(), std::make_pair(3, 6));
  EXPECT_EQ(h.editor().fileName, "out.bas");

  // The export's file name becomes the editor's fileName, so the next save offers it.
  h.Press({keys::F(2), keys::F(2)});  // the next save offers the export's name
  EXPECT_EQ(h.ScreenRow(22).substr(30, 16), "Filename:out.bas");
}

TEST(ExportScreen, AnUnreadableNumberIsAskedAgain) {
  ScratchDir dir;
  Harness h;
  h.Press({keys::F(4)});
  AnswerAll(h, {"P", "y", "ten"});
  // An answer that is not a number prints "Redo from start" at column 1 and asks for the start
  // number again on the next row.
  EXPECT_EQ(h.ScreenRow(6), Placed({{1, "Redo from start"}}));
  EXPECT_EQ(h.ScreenRow(7), Placed({{1, "Start Number:"}}));
  // 40000 is above 32767, the largest value the wrap cases reach, and it is asked for again too.
  AnswerAll(h, {"40000"});  // out of range
  EXPECT_EQ(h.ScreenRow(9), Placed({{1, "Start Number:"}}));
  // The answers are: start 7, increment left empty, no trim, empty opening and closing texts,
  // offset left empty, not quoted, and file x.
  AnswerAll(h, {"7", "", "N", "", "", "", "n", "x"});
  const std::string file = ReadWholeFile("x");
  EXPECT_EQ(file.substr(0, 3), " 7 ");
  // Untrimmed, the first line is " 7 " followed by 80 cells and CR LF, so 3 + 80 + 2 = 85 bytes;
  // the second line, at byte 85, starts with " 7 " again.
  EXPECT_EQ(file.substr(85, 3), " 7 ");  // the increment was 0
}

TEST(ExportScreen, BbsAsksOnlyTheKind) {
  ScratchDir dir;
  Harness h;
  h.Type("Hi");
  h.Press({keys::F(4)});
  // "b" in lower case also selects BBS, and the dialogue goes straight to the file name.
  AnswerAll(h, {"b"});
  EXPECT_EQ(h.ScreenRow(22).substr(30, 9), "Filename:");
  Answer(h, "hi.ans");
  EXPECT_EQ(ReadWholeFile("hi.ans"), "Hi \r\n");
}

TEST(ExportScreen, KeepsAskingForAFileNameUntilItHasOne) {
  ScratchDir dir;
  Harness h;
  h.Press({keys::F(4)});
  // An empty name leaves the Filename prompt waiting on row 22.
  AnswerAll(h, {"B", ""});
  EXPECT_EQ(h.ScreenRow(22).substr(30, 9), "Filename:");
  AnswerAll(h, {"thirteen-char"});
  // After a 13-character name the prompt is still on row 22 with the name shown; a file is only
  // seen written once "twelve-chars" is given.
  EXPECT_EQ(h.ScreenRow(22).substr(30, 22), "Filename:thirteen-char");
  AnswerAll(h, {""});
  EXPECT_EQ(h.ScreenRow(22).substr(30, 9), "Filename:");
  AnswerAll(h, {"twelve-chars"});
  EXPECT_TRUE(fs::exists("twelve-chars"));
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
}

TEST(ExportScreen, AFileThatCannotBeWrittenIsReportedAndLeftAlone) {
  ScratchDir dir;
  fs::create_directory("adir");
  Harness h;
  h.Type("Hi");
  h.Press({keys::F(4)});
  // A directory named as the file cannot be written: one bell sounds, the program pauses at least
  // 2.5 seconds, the directory stays, and the document comes back unchanged.
  AnswerAll(h, {"B", "adir"});
  EXPECT_TRUE(fs::is_directory("adir"));
  EXPECT_EQ(h.display().bells(), 1u);
  EXPECT_GE(h.console().slept(), 2500ms);
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  EXPECT_EQ(h.DocRow(1).substr(0, 2), "Hi");
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
}

// The other side: real programs read what the export writes.

bool Installed(const char* program) {
  // The name is put into a shell command with `command -v`, whose output is discarded; exit status
  // 0 means the program was found.
  return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// There are six rows, including a blank one and text with inner spaces, so both peers must keep
// every row and its spacing.
const std::vector<std::string> kPicture = {"+--------+", "| Hello! |",     "+--------+",
                                           "",           "  x = 1; y = 2", "The End."};

void TypePicture(Harness& h) {
  for (std::size_t i = 0; i < kPicture.size(); ++i) {
    MoveTo(h, static_cast<int>(i) + 1, 1);
    h.Type(kPicture[i]);
  }
}

// The 24 exported lines are numbered 10 to 240, so the SYSTEM line at 32000 comes after all of
// them.
TEST(ExportPeers, BasicInterpreterPrintsTheRows) {
  if (!Installed("bwbasic")) GTEST_SKIP() << "bwbasic is not installed";
  ScratchDir dir;
  Harness h;
  TypePicture(h);
  h.Press({keys::F(4)});
  AnswerAll(h, {"P", "y", "10", "10", "Y", "PRINT ", "", "0", "y", "screen.bas"});
  // The interpreter ends at the end of its input; SYSTEM makes sure.
  WriteWholeFile("run.bas", ReadWholeFile("screen.bas") + "32000 SYSTEM\r\n");
  // timeout bounds the run to 20 seconds, and /dev/null as input keeps the interpreter from
  // waiting on the terminal.
  ASSERT_EQ(std::system("timeout 20 bwbasic run.bas </dev/null >out.txt 2>&1"), 0);
  std::string expected;
  for (int row = 0; row < 24; ++row) {
    // Each PRINT puts one row on its own line, and rows past the picture print as empty lines.
    expected += (row < static_cast<int>(kPicture.size()) ? kPicture[row] : "") + "\n";
  }
  const std::string output = ReadWholeFile("out.txt");
  EXPECT_NE(output.find(expected), std::string::npos) << output;
}

TEST(ExportPeers, AnsiRendererReadsTheBbsScreen) {
  if (!Installed("ansilove")) GTEST_SKIP() << "ansilove is not installed";
  ScratchDir dir;
  Harness h;
  TypePicture(h);
  h.Press({keys::F(4)});
  AnswerAll(h, {"B", "screen.ans"});
  ASSERT_EQ(std::system("timeout 20 ansilove -q -o screen.png screen.ans >out.txt 2>&1"), 0)
      << ReadWholeFile("out.txt");
  // The picture is 16 pixels high per line: one line per row, none lost.
  const std::string png = ReadWholeFile("screen.png");
  ASSERT_GE(png.size(), 24u);
  // Bytes 20 to 23 of a PNG file hold the image height, big-endian, in its IHDR chunk.
  const unsigned height =
      (static_cast<unsigned char>(png[20]) << 24) | (static_cast<unsigned char>(png[21]) << 16) |
      (static_cast<unsigned char>(png[22]) << 8) | static_cast<unsigned char>(png[23]);
  // The BBS export stops at the last non-blank row, so six rows give 16 * 6 = 96 pixels.
  EXPECT_EQ(height, 16u * kPicture.size());

  std::istringstream lines(ReadWholeFile("screen.ans"));
  std::vector<std::string> got;
  for (std::string line; std::getline(lines, line, '\n');) {
    // Each line must end in CR LF; removing the '\r' and the trailing spaces, including the one
    // the export adds, gives back the typed row.
    ASSERT_EQ(line.back(), '\r');
    line.pop_back();
    while (!line.empty() && line.back() == ' ') line.pop_back();
    got.push_back(line);
  }
  EXPECT_EQ(got, kPicture);
}

}  // namespace
}  // namespace tg::test
