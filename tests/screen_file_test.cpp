/*
 * Tests the screen file format by writing Documents with FormatScreenFile and reading bytes back
 * with ReadScreenRows and ScreenFileReader. A file of exactly the saved size and shape is read by
 * position, so every code survives. Any other input follows the reading rules the cases expect: CR
 * ends a line and one following LF is skipped, NUL bytes are dropped, byte 26 ends the input,
 * lines are padded or cut to 80, and rows past 24 are ignored. Further tests check that the reader
 * gives the same rows however its input is split into pieces, and that it stops reading at the
 * 24th line or at its byte limit.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "files/ScreenFile.h"
#include "support/Cases.h"

namespace tg {
namespace {

using test::PrintTo;

// A blank row as the reader returns it, for rows the input never reached.
const std::string kBlank(80, ' ');

// Callers pass at most 80 characters, so the subtraction stays non-negative; for example,
// Padded("five") gives "five" followed by 76 spaces.
std::string Padded(const std::string& text) {
  return text + std::string(80 - text.size(), ' ');
}

// Wraps the bytes in a stream so cases can go through the stream entry point rather than through a
// ScreenFileReader.
ScreenRowsText Read(const std::string& bytes) {
  std::istringstream in(bytes);
  return ReadScreenRows(in);
}

// Each row takes 82 bytes, 80 cells plus CR LF, so row r starts at byte (r-1)*82.
TEST(ScreenFileFormat, IsTwentyFourLinesOfEightyBytesEachEndedByCrLf) {
  Document doc;
  doc.SetRow(1, "Hello");
  doc.Put(24, 80, 219);
  doc.Put(2, 1, 0);  // any code is written as it is
  const std::string bytes = FormatScreenFile(doc);
  // 24 rows of 82 bytes give 1968 bytes.
  ASSERT_EQ(bytes.size(), 1968u);
  for (int row = 1; row <= 24; ++row) {
    const std::string line = bytes.substr((row - 1) * 82, 82);
    EXPECT_EQ(line.substr(0, 80), doc.Row(row)) << "row " << row;
    EXPECT_EQ(line.substr(80), "\r\n") << "row " << row;
  }
  EXPECT_EQ(bytes.substr(0, 5), "Hello");
  // Cell (24, 80) sits at byte 23*82+79, which is 1965.
  EXPECT_EQ(static_cast<unsigned char>(bytes[23 * 82 + 79]), 219);
  // The NUL put at (2, 1) lands at byte 82, the first byte of row 2.
  EXPECT_EQ(bytes[82], '\0');
}

// Every code in every column, also those the reading rules act on (0, 10,
// 13, 26) and a line end written into a row (13 10 in columns 79 and 80).
TEST(ScreenFileFormat, ASavedScreenReadsBackExactly) {
  // Codes run as (row*80 + col + shift) % 256, so 1920 consecutive values cover every code several
  // times; each shift moves every code to other columns. For example, row 1, column 1, shift 0
  // gives 81.
  for (const int shift : {0, 7, 26, 79}) {
    Document doc;
    for (int row = 1; row <= 24; ++row) {
      std::string text;
      for (int col = 1; col <= 80; ++col)
        text.push_back(static_cast<char>((row * 80 + col + shift) % 256));
      doc.SetRow(row, text);
    }
    // These Puts overwrite cells after SetRow, so row 3 ends in a CR LF pair inside its 80 cells
    // and the last cell holds 26.
    doc.Put(3, 79, 13);
    doc.Put(3, 80, 10);
    doc.Put(24, 80, 26);
    // The bytes have the saved size and shape, so only reading by position gives every row back
    // unchanged.
    const ScreenRowsText rows = Read(FormatScreenFile(doc));
    for (int row = 1; row <= 24; ++row) {
      EXPECT_EQ(rows[row - 1], doc.Row(row)) << "row " << row << ", codes shifted by " << shift;
    }
  }
}

struct ReadCase {
  const char* name;
  std::string bytes;
  // Cases list only the leading rows; Expected pads them and fills the rest with kBlank.
  std::vector<std::string> rows;  // the first rows; the rest are blank
};

class ReadingRules : public testing::TestWithParam<ReadCase> {
 protected:
  // Builds the full expected result: each listed row is padded to 80 and every other row is set to
  // kBlank.
  ScreenRowsText Expected() const {
    ScreenRowsText rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      rows[i] = i < GetParam().rows.size() ? Padded(GetParam().rows[i]) : kBlank;
    }
    return rows;
  }
};

TEST_P(ReadingRules, GiveTheseRows) {
  const ScreenRowsText rows = Read(GetParam().bytes);
  const ScreenRowsText expected = Expected();
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << "row " << i + 1;
}

// A CR in one piece and its LF in the next must still count as a single line end. Each split point
// is tried, along with feeding one byte at a time.
TEST_P(ReadingRules, GiveTheSameRowsHoweverTheBytesArePieced) {
  const std::string& bytes = GetParam().bytes;
  ScreenFileReader byByte;
  for (const char& c : bytes) byByte.Feed(std::string_view(&c, 1));
  EXPECT_EQ(byByte.Finish(), Expected()) << "byte by byte";
  for (std::size_t split = 1; split < bytes.size(); ++split) {
    ScreenFileReader twoPieces;
    twoPieces.Feed(std::string_view(bytes).substr(0, split));
    twoPieces.Feed(std::string_view(bytes).substr(split));
    EXPECT_EQ(twoPieces.Finish(), Expected()) << "split at " << split;
  }
}

// A file of the saved format's size and shape, `row` and `text` put in (row
// 1 to 24, 80 characters at most), every other row blank.
std::string SavedShape(std::map<int, std::string> texts) {
  // The map is taken by value because operator[] inserts an empty string for each row that is not
  // listed, and such rows become blank.
  std::string bytes;
  for (int row = 1; row <= 24; ++row) bytes += Padded(texts[row]) + "\r\n";
  return bytes;
}

// Gives "line1\r\n" through "lineN\r\n"; LineTexts gives the same lines without their line ends,
// as expected rows.
std::string Lines(int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) bytes += "line" + std::to_string(i) + "\r\n";
  return bytes;
}

std::vector<std::string> LineTexts(int count) {
  std::vector<std::string> texts;
  for (int i = 1; i <= count; ++i) texts.push_back("line" + std::to_string(i));
  return texts;
}

// In LineFeedPastColumn80, the LF and "yy" past column 80 are cut. The three cases after
// SavedFormatOfBlanksAndText have 1969 bytes, 1967 bytes, and the first LF (byte 81) replaced, so
// they are not in the saved shape. Their first row then ends at the 26 after "a".
INSTANTIATE_TEST_SUITE_P(
    ScreenFile, ReadingRules,
    testing::Values(
        ReadCase{"Empty", "", {}}, ReadCase{"CrLf", "ab\r\ncd\r\n", {"ab", "cd"}},
        ReadCase{"CrOnly", "ab\rcd\r", {"ab", "cd"}},
        ReadCase{"LfOnlyIsOneLongLine", "ab\ncd\nef", {"ab\ncd\nef"}},
        ReadCase{"CrAfterAKeptLfIsKept", "ab\n\rcd\rX", {"ab\n\rcd", "X"}},
        ReadCase{"LfThenCrThenLf", "a\n\r\nb\r", {"a\n\r\nb"}},
        ReadCase{"OnlyOneLfIsSkipped", "a\r\n\nb\r", {"a", "\nb"}},
        ReadCase{"EmptyLines", "\r\n\r\nc\r\n", {"", "", "c"}},
        ReadCase{"NulDropped", std::string("a\0b\r\n\0\0c", 8), {"ab", "c"}},
        ReadCase{"NulBetweenCrAndLf", std::string("a\r\0\nb", 5), {"a", "b"}},
        ReadCase{"NulBetweenLfAndCr", std::string("a\n\0\rb\r", 6), {"a\n\rb"}},
        ReadCase{"CtrlZEndsTheFile",
                 "l1\r\nl2\r\nl3\r\nl4\r\nab\x1a"
                 "cd\r\nl6\r\n",
                 {"l1", "l2", "l3", "l4", "ab"}},
        ReadCase{"NoFinalCr", "ab\r\ncd", {"ab", "cd"}},
        ReadCase{"ShortLinePadded", "ABC", {"ABC"}},
        ReadCase{"LongLineCut", std::string(100, 'x') + "\r\nnext", {std::string(80, 'x'), "next"}},
        ReadCase{"LineFeedPastColumn80",
                 std::string(80, 'x') + "\nyy\rnext",
                 {std::string(80, 'x'), "next"}},
        ReadCase{"TabsAndControlsKept", "\t\x1b[2J\x07\r", {"\t\x1b[2J\x07"}},
        ReadCase{"HighCodesKept", "\xdb\xb0\xff\r", {"\xdb\xb0\xff"}},
        ReadCase{"ThreeLines", Lines(3), LineTexts(3)},
        ReadCase{"ThirtyLinesKeepTheFirst24", Lines(30), LineTexts(24)},
        // The saved format is read by position, whatever the codes.
        ReadCase{"SavedFormatKeepsEveryCode",
                 SavedShape({{1, std::string("a\0b\rc\nd\x1a", 8)},
                             {2, std::string(79, 'x') + "\n"},
                             {24, std::string(78, 'z') + "\r\n"}}),
                 {std::string("a\0b\rc\nd\x1a", 8),
                  std::string(79, 'x') + "\n",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  std::string(78, 'z') + "\r\n"}},
        ReadCase{"SavedFormatOfBlanksAndText", SavedShape({{5, "five"}}), {"", "", "", "", "five"}},
        // Anything else follows the rules: a byte more, a byte less, a line
        // end out of place.
        ReadCase{"SavedShapeAndAByteMore", SavedShape({{1, "a\x1a"}}) + "!", {"a"}},
        ReadCase{"SavedShapeAByteShort", SavedShape({{1, "a\x1a"}}).substr(0, 1967), {"a"}},
        ReadCase{"SavedSizeWithALineEndOutOfPlace",
                 SavedShape({{1, "a\x1a"}}).replace(81, 1, "x"),
                 {"a"}}),
    test::CaseName());

TEST(ScreenFileReader, GivesTheSameRowsHoweverTheBytesArePieced) {
  // By the rules, row 1 loses its NUL but keeps the CR after its kept LF; the CR LF after "b\r"
  // gives an empty row 2; rows 3 and 4 are cut to 80 characters.
  const std::string bytes = std::string("a\n\0\rb\r", 6) + "\r\n" + std::string(90, 'y') +
                            "\n\r\r\nz" + std::string(200, 'q') + "\rend";
  ScreenFileReader whole;
  whole.Feed(bytes);
  ScreenFileReader byByte;
  for (char c : bytes) byByte.Feed(std::string_view(&c, 1));
  // Finish is called several times on the same reader, so it must give the same rows each time.
  EXPECT_EQ(byByte.Finish(), whole.Finish());
  EXPECT_EQ(whole.Finish()[0], Padded("a\n\rb"));
  EXPECT_EQ(whole.Finish()[1], kBlank);
  EXPECT_EQ(whole.Finish()[2], std::string(80, 'y'));
  EXPECT_EQ(whole.Finish()[3], Padded(std::string(1, 'z') + std::string(79, 'q')));
  EXPECT_EQ(whole.Finish()[4], Padded("end"));
}

// Fed a byte at a time, as a pipe may deliver it, until it is done: a saved
// screen whose codes end lines early for the reading rules is read whole,
// by position.
TEST(ScreenFileReader, IsNotDoneWithASavedScreenBeforeItsLastByte) {
  Document doc;
  // Each row's CRs would end lines early under the reading rules; only reading by position gives
  // "a\rb\rc" back.
  for (int row = 1; row <= 24; ++row) doc.SetRow(row, "a\rb\rc");
  const std::string bytes = FormatScreenFile(doc);
  ScreenFileReader reader;
  std::size_t fed = 0;
  // The loop stops as soon as done() turns true, so fed reaching the full size shows the reader
  // was not done before the last byte.
  while (!reader.done() && fed < bytes.size())
    reader.Feed(std::string_view(bytes).substr(fed++, 1));
  EXPECT_EQ(fed, bytes.size());
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(reader.Finish()[row - 1], doc.Row(row)) << row;
}

TEST(ScreenFileReader, StopsAfterTheTwentyFourthLine) {
  ScreenFileReader reader;
  // 24 lines ending in CR LF are enough for done() to turn true without Finish.
  reader.Feed(Lines(24));
  EXPECT_TRUE(reader.done());
}

// A stream that hands out `size` bytes of one endless line, then a line end
// and a second line, counting what is taken.
class LongLineBuf : public std::streambuf {
 public:
  // One 64 KiB chunk of 'x' is handed out again and again, so even a very large size costs no more
  // memory than this.
  explicit LongLineBuf(std::size_t size) : size_(size), chunk_(1 << 16, 'x') {}
  std::size_t taken() const { return taken_; }

 protected:
  // Hands out slices of chunk_ until size_ bytes have been given, then the tail once, then eof.
  // taken_ counts bytes handed over, whether or not the reader has used them yet.
  int_type underflow() override {
    if (taken_ >= size_ + tail_.size()) return traits_type::eof();
    if (taken_ < size_) {
      const std::size_t n = std::min(chunk_.size(), size_ - taken_);
      setg(chunk_.data(), chunk_.data(), chunk_.data() + n);
      taken_ += n;
    } else {
      setg(tail_.data(), tail_.data(), tail_.data() + tail_.size());
      taken_ += tail_.size();
    }
    // streambuf requires underflow to return the first byte of the new get area.
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::size_t size_;
  std::size_t taken_ = 0;
  std::string chunk_;
  std::string tail_ = "\r\nsecond\r\n";
};

TEST(ScreenFileReader, AHugeLineKeepsItsFirstEightyCharactersAndTheRowsAfterIt) {
  // An 8 MiB line takes 128 underflows of 65536 bytes each before the tail, and the reader must
  // still reach "second" after it.
  LongLineBuf buf(8 << 20);
  std::istream in(&buf);
  const ScreenRowsText rows = ReadScreenRows(in);
  EXPECT_EQ(rows[0], std::string(80, 'x'));
  EXPECT_EQ(rows[1], Padded("second"));
}

TEST(ScreenFileReader, ReadsNoFurtherThanItsByteLimit) {
  LongLineBuf buf(std::size_t{1} << 40);  // a line that does not end in practice
  std::istream in(&buf);
  // The limit is 1 MiB, so the tail is never reached and row 2 stays blank.
  const ScreenRowsText rows = ReadScreenRows(in, 1 << 20);
  EXPECT_EQ(rows[0], std::string(80, 'x'));
  EXPECT_EQ(rows[1], kBlank);
  // Underflow hands out a whole 64 KiB chunk at once, so up to one chunk past the limit may be
  // taken.
  EXPECT_LE(buf.taken(), (1u << 20) + (1u << 16));
}

TEST(ScreenFileReader, StopsReadingAtTheTwentyFourthLineOfAHugeFile) {
  std::string many;
  // 100000 lines of 12 bytes each give 1.2 MB of input.
  for (int i = 0; i < 100000; ++i) many += "0123456789\r\n";
  std::istringstream in(many);
  ReadScreenRows(in);
  EXPECT_LT(in.tellg(), std::streampos(1 << 17));  // one read of 64 KiB, not 1.2 MB
}

}  // namespace
}  // namespace tg
