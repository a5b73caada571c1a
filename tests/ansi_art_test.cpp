// ANSI art with its SAUCE record, and the PNG picture: the bytes we write,
// read back by a plain reading of the SAUCE layout, by libpng, and by the
// real art viewer `ansilove`.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "convert/AnsExport.h"
#include "convert/PngExport.h"
#include "support/Png.h"
#include "support/ScratchDir.h"
#include "support/Screens.h"

namespace tg::test {
namespace {

const std::string kBlank(80, ' ');

// Builds a full screen from the given first rows, padding or cutting each row to exactly 80 cells.
ScreenRowsText Rows(const std::vector<std::string>& first) {
  ScreenRowsText rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i] = i < first.size() ? first[i] : "";
    rows[i].resize(80, ' ');
  }
  return rows;
}

// Sets only the date, so every other field keeps the default the record tests expect.
SauceRecord Dated(const std::string& date) {
  SauceRecord about;
  about.date = date;
  return about;
}

// Cell (r, c) gets (r * 80 + c) % 256, so codes 0 to 255 cycle across the screen and each one
// appears.
ScreenRowsText EveryCode() {
  ScreenRowsText rows;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < 80; ++c) rows[r].push_back(static_cast<char>((r * 80 + c) % 256));
  }
  return rows;
}

// --- SAUCE, read plainly by its offsets -------------------------------------

unsigned LittleEndian(const std::string& bytes, std::size_t at, int size) {
  // Reads from the highest byte down, so bytes[at] is the least significant: 04 03 02 01 gives
  // 0x01020304.
  unsigned value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
  return value;
}

TEST(AnsExport, EndsWithByte26AndASauceRecordDescribingTheScreen) {
  const AnsFile ans = FormatAnsFile(Rows({"Hello"}), Dated("20240229"));
  // At least byte 26 plus the 128-byte record must follow the body.
  ASSERT_GT(ans.bytes.size(), 129u);
  const std::string sauce = ans.bytes.substr(ans.bytes.size() - 128);
  // The body is everything before byte 26, which sits just before the record.
  const std::size_t body = ans.bytes.size() - 129;
  EXPECT_EQ(ans.bytes[body], 26);
  EXPECT_EQ(sauce.substr(0, 7), "SAUCE00");
  EXPECT_EQ(sauce.substr(7, 75), std::string(75, ' '));  // title, author, group
  EXPECT_EQ(sauce.substr(82, 8), "20240229");
  EXPECT_EQ(LittleEndian(sauce, 90, 4), body);  // the file size, without EOF and SAUCE
  EXPECT_EQ(sauce[94], 1);                      // character data
  EXPECT_EQ(sauce[95], 0);                      // ASCII: no escape sequences
  EXPECT_EQ(LittleEndian(sauce, 96, 2), 80u);   // columns
  EXPECT_EQ(LittleEndian(sauce, 98, 2), 24u);   // rows
  EXPECT_EQ(LittleEndian(sauce, 100, 4), 0u);   // TInfo3, TInfo4
  EXPECT_EQ(sauce[104], 0);                     // no comments
  EXPECT_EQ(sauce[105], 0);                     // flags left to the viewer
  // The font name "IBM VGA" is padded with zero bytes to fill its 22-byte field.
  EXPECT_EQ(sauce.substr(106), std::string("IBM VGA") + std::string(15, '\0'));
}

TEST(AnsExport, SauceFieldsAreCutAndPadded) {
  SauceRecord sauce;
  sauce.title = std::string(40, 'T');
  sauce.author = "me";
  sauce.date = "2024022912";
  // A file size that is set explicitly is written as given.
  sauce.fileSize = 0x01020304;
  sauce.fontName = std::string(30, 'F');
  const std::string bytes = FormatSauceRecord(sauce);
  ASSERT_EQ(bytes.size(), kSauceSize);
  // The 40-character title is cut to its 35-byte field.
  EXPECT_EQ(bytes.substr(7, 35), std::string(35, 'T'));
  EXPECT_EQ(bytes.substr(42, 20), "me" + std::string(18, ' '));
  // The 10-character date is cut to its 8 bytes.
  EXPECT_EQ(bytes.substr(82, 8), "20240229");
  EXPECT_EQ(LittleEndian(bytes, 90, 4), 0x01020304u);
  // The 30-character font name is cut to 22 bytes, with no zero padding left.
  EXPECT_EQ(bytes.substr(106), std::string(22, 'F'));
}

// --- The rows -----------------------------------------------------------------

struct RowsCase {
  const char* name;
  std::vector<std::string> rows;  // the first rows; the rest are blank
  std::string body;               // what comes before byte 26
  std::vector<AnsSubstitution> substituted = {};
};

void PrintTo(const RowsCase& c, std::ostream* os) {
  *os << c.name;
}

class AnsRows : public testing::TestWithParam<RowsCase> {};

// count CR LF pairs, the line ends the export writes between rows.
std::string CrLf(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "\r\n";
  return out;
}

TEST_P(AnsRows, AreWrittenSo) {
  const AnsFile ans = FormatAnsFile(Rows(GetParam().rows), Dated("20240229"));
  // Compares everything before byte 26 and the record.
  EXPECT_EQ(ans.bytes.substr(0, ans.bytes.size() - 129), GetParam().body);
  EXPECT_EQ(ans.substituted, GetParam().substituted);
}

// Each row drops its trailing blanks and ends with CR LF. The last row is written whole to 80
// columns with no line end, so 23 line ends always separate 24 rows. A full row gets no CR LF,
// because the cursor already wraps. Each replaced code is listed as {row, column, old, new}: tab
// in row 1, column 2 becomes 111.
INSTANTIATE_TEST_SUITE_P(
    AnsExport, AnsRows,
    testing::Values(
        RowsCase{"BlankScreenKeepsItsLastRowWhole", {}, CrLf(23) + kBlank},
        RowsCase{"TrailingBlanksGo", {"Hello   ", "  x"}, "Hello\r\n  x\r\n" + CrLf(21) + kBlank},
        RowsCase{"AFullRowEndsByWrapping",
                 {std::string(80, '\xdb'), "next"},
                 std::string(80, '\xdb') + "next\r\n" + CrLf(21) + kBlank},
        RowsCase{"LastRowWhole",
                 {"", "", "", "", "", "", "", "", "", "", "", "",
                  "", "", "", "", "", "", "", "", "", "", "", "End"},
                 CrLf(23) + "End" + std::string(77, ' ')},
        RowsCase{"CodeZeroIsABlankAndGoesAtTheEnd",
                 {Codes({'a', 0, 'b', 0, 0})},
                 "a b\r\n" + CrLf(22) + kBlank},
        RowsCase{"ControlsViewersShowStay",
                 {Codes({1, 7, 8, 12, 14, 27 + 1, 31, 127})},
                 Codes({1, 7, 8, 12, 14, 28, 31, 127}) + "\r\n" + CrLf(22) + kBlank},
        RowsCase{
            "ControlsViewersActOnAreReplaced",
            {Codes({'x', 9, 10, 13, 26, 27})},
            Codes({'x', 111, 8, 14, 175, 174}) + "\r\n" + CrLf(22) + kBlank,
            {{1, 2, 9, 111}, {1, 3, 10, 8}, {1, 4, 13, 14}, {1, 5, 26, 175}, {1, 6, 27, 174}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- PNG ----------------------------------------------------------------------

struct PngCase {
  const char* name;
  PngOptions options;
  unsigned cellWidth, cellHeight;
};

void PrintTo(const PngCase& c, std::ostream* os) {
  *os << c.name;
}

class PngPicture : public testing::TestWithParam<PngCase> {};

TEST_P(PngPicture, ShowsEachCellLightGreyOnBlack) {
  ScreenRowsText rows = Rows({"", "", Codes({'A', ' ', 219, 196, 'H'})});
  // Puts a full block in the bottom-right cell, so a picture cut short at the edge would fail.
  rows[23][79] = static_cast<char>(219);
  const PngImage image = RenderPng(rows, GetParam().options);
  ASSERT_EQ(image.error, "");
  const DecodedPng png = DecodePng(image.bytes);
  ASSERT_TRUE(png.ok) << png.error;
  const unsigned w = GetParam().cellWidth, h = GetParam().cellHeight;
  ASSERT_EQ(png.width, 80 * w);
  ASSERT_EQ(png.height, 24 * h);
  // LitShare takes a cell column and row, 0-based, together with the cell size.
  EXPECT_GT(png.LitShare(2, 2, w, h), 0.95);    // 219, the full block
  EXPECT_GT(png.LitShare(79, 23, w, h), 0.95);  // the last cell is there
  EXPECT_EQ(png.LitShare(1, 2, w, h), 0.0);     // a blank
  EXPECT_EQ(png.LitShare(0, 0, w, h), 0.0);
  // A letter lights part of its cell: more than 10% and less than 60% of it.
  const double letter = png.LitShare(0, 2, w, h);
  EXPECT_GT(letter, 0.1);
  EXPECT_LT(letter, 0.6);
  // The colours: light grey on black.
  const std::size_t lit = ((2 * h + h / 2) * png.width + 2 * w) * 3;
  EXPECT_EQ(png.rgb[lit], 0xAA);
  EXPECT_EQ(png.rgb[lit + 1], 0xAA);
  EXPECT_EQ(png.rgb[lit + 2], 0xAA);
  EXPECT_FALSE(png.Lit(0, 0));
  // Only the nine-column option has a ninth pixel column in each cell.
  if (w == 9) {
    // The 9th pixel column repeats the 8th for the line characters 192 to
    // 223, so that a line of 196 stays unbroken; it stays dark for letters.
    bool lineJoins = false, letterJoins = false;
    for (unsigned y = 2 * h; y < 3 * h; ++y) {
      // 3 * w + 8 is the ninth pixel column of the cell holding 196, and 4 * w + 8 the ninth of
      // the cell holding 'H'.
      lineJoins = lineJoins || png.Lit(3 * w + 8, y);
      letterJoins = letterJoins || png.Lit(4 * w + 8, y);
    }
    EXPECT_TRUE(lineJoins);
    EXPECT_FALSE(letterJoins);
  }
}

INSTANTIATE_TEST_SUITE_P(PngExport, PngPicture,
                         testing::Values(PngCase{"Vga", {}, 8, 16},
                                         PngCase{
                                             "VgaNineColumns", {PngFont::kVga80x25, true}, 9, 16},
                                         PngCase{"Vga80x50", {PngFont::kVga80x50, false}, 8, 8},
                                         PngCase{"Terminus", {PngFont::kTerminus, false}, 8, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngExport, FontsAreKnownByName) {
  EXPECT_EQ(PngFontNamed("80x25"), PngFont::kVga80x25);
  EXPECT_EQ(PngFontNamed("80x50"), PngFont::kVga80x50);
  EXPECT_EQ(PngFontNamed("terminus"), PngFont::kTerminus);
  EXPECT_EQ(PngFontNamed("topaz"), std::nullopt);  // not code page 437
}

// --- The real viewer ------------------------------------------------------------

bool Installed(const char* program) {
  return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// Renders `ans` with the `ansilove` command.
DecodedPng ViewerPicture(const std::string& ans) {
  WriteWholeFile("art.ans", ans);
  // Without -c, the viewer uses its default width; the 20-second timeout bounds a hung run.
  if (std::system("timeout 20 ansilove -q -o art.png art.ans >viewer.txt 2>&1") != 0) {
    DecodedPng failed;
    failed.error = ReadWholeFile("viewer.txt");
    return failed;
  }
  return DecodePng(ReadWholeFile("art.png"));
}

// Whether the cell at (col, row) has the same pixels lit in both pictures.
bool SameCell(const DecodedPng& a, const DecodedPng& b, unsigned col, unsigned row) {
  // Compares only which pixels are lit, not their colours, over one 8 by 16 cell.
  for (unsigned y = row * 16; y < (row + 1) * 16; ++y) {
    for (unsigned x = col * 8; x < (col + 1) * 8; ++x) {
      if (a.Lit(x, y) != b.Lit(x, y)) return false;
    }
  }
  return true;
}

struct ViewerCase {
  const char* name;
  ScreenRowsText rows;
};

void PrintTo(const ViewerCase& c, std::ostream* os) {
  *os << c.name;
}

class AnsInViewer : public testing::TestWithParam<ViewerCase> {};

// The viewer shows our ANSI art cell for cell as our own picture shows the
// screen: the same size, every code in its cell, the control codes 1 to 31
// and 127 as their glyphs; only the codes it acts on show what replaced them.
TEST_P(AnsInViewer, ShowsTheScreenAsOurPictureDoes) {
  // Skips rather than fails when the viewer is missing.
  if (!Installed("ansilove")) GTEST_SKIP() << "ansilove is not installed";
  ScratchDir dir;
  const ScreenRowsText& rows = GetParam().rows;
  const DecodedPng viewer = ViewerPicture(FormatAnsFile(rows, Dated("20240229")).bytes);
  ASSERT_TRUE(viewer.ok) << viewer.error;
  const DecodedPng ours = DecodePng(RenderPng(rows, {}).bytes);
  ASSERT_TRUE(ours.ok) << ours.error;
  ASSERT_EQ(viewer.width, ours.width);
  ASSERT_EQ(viewer.height, ours.height);

  // Passes each code through AnsCode, which gives the picture of what the export actually wrote.
  ScreenRowsText replaced = rows;
  for (std::string& row : replaced) {
    for (char& c : row) c = static_cast<char>(AnsCode(static_cast<std::uint8_t>(c)));
  }
  const DecodedPng oursReplaced = DecodePng(RenderPng(replaced, {}).bytes);
  for (unsigned row = 0; row < 24; ++row) {
    for (unsigned col = 0; col < 80; ++col) {
      const auto code = static_cast<std::uint8_t>(rows[row][col]);
      // Every cell must match the picture of the replaced codes.
      EXPECT_TRUE(SameCell(viewer, oursReplaced, col, row))
          << "code " << +code << " at row " << row + 1 << ", column " << col + 1;
      // The codes the export replaces must look different in the viewer from the original glyphs,
      // and every other code must look the same; this shows that the replacements are visible and
      // limited to those five codes.
      const bool actedOn = code == 9 || code == 10 || code == 13 || code == 26 || code == 27;
      EXPECT_EQ(SameCell(viewer, ours, col, row), !actedOn)
          << "code " << +code << " at row " << row + 1 << ", column " << col + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    AnsExport, AnsInViewer,
    testing::Values(ViewerCase{"EveryCode", EveryCode()}, ViewerCase{"Blank", Rows({})},
                    ViewerCase{"FullRows", Rows({std::string(80, '\xdb'), "", std::string(80, 'x'),
                                                 std::string(79, '-') + "\x1a"})},
                    ViewerCase{"TextAtTheTop", Rows({"Hello", "  World"})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tg::test
