// Cursor position reports picked out of what a terminal sends, whatever else
// is around them and however it is split.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "terminal/CursorReport.h"

namespace tg {

static void PrintTo(const CursorReportParser::Report& report, std::ostream* os) {
  *os << "{" << report.row << ", " << report.col << "}";
}

namespace {

using Report = CursorReportParser::Report;

struct Case {
  std::string bytes;
  std::vector<Report> reports;
  std::string other;  // everything else, in order
};

const std::vector<Case> kCases = {
    {"\x1b[2;2R", {{2, 2}}, ""},
    {"\x1b[25;80R\x1b[1;1R", {{25, 80}, {1, 1}}, ""},
    {"ab\x1b[2;3Rc", {{2, 3}}, "abc"},
    // Keys that begin like a report stay keys, whole and in order.
    {"\x1b[A\x1b[2;2R\x1b", {{2, 2}}, "\x1b[A\x1b"},
    {"\x1b\x1b[2;2R", {{2, 2}}, "\x1b"},
    {"\x1b[1;5A\x1b[15~\x1bOR\x1bx", {}, "\x1b[1;5A\x1b[15~\x1bOR\x1bx"},
    {"\x1b[;2R\x1b[2;R\x1b[2R", {}, "\x1b[;2R\x1b[2;R\x1b[2R"},
    {"\x1b[?2;2R\x1b[2;2;2R", {}, "\x1b[?2;2R\x1b[2;2;2R"},
    {"\x1b[123456;1R", {}, "\x1b[123456;1R"},  // no terminal is that large
    {"\xc3\xa9\x1b[12;40R\r", {{12, 40}}, "\xc3\xa9\r"},
};

std::vector<Report> Parse(const std::vector<std::string>& chunks, std::string& other) {
  CursorReportParser parser;
  std::vector<Report> reports;
  for (const std::string& chunk : chunks) parser.Feed(chunk, reports, other);
  parser.Flush(other);
  return reports;
}

TEST(CursorReportParser, PicksReportsOutWhateverTheChunks) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    std::string other;
    EXPECT_EQ(Parse({c.bytes}, other), c.reports);
    EXPECT_EQ(other, c.other);
    for (std::size_t split = 1; split < c.bytes.size(); ++split) {
      std::string otherSplit;
      EXPECT_EQ(Parse({c.bytes.substr(0, split), c.bytes.substr(split)}, otherSplit), c.reports)
          << "split at " << split;
      EXPECT_EQ(otherSplit, c.other) << "split at " << split;
    }
  }
}

TEST(CursorReportParser, EncodesAReportAsTheTerminalSendsIt) {
  EXPECT_EQ(CursorReportParser::Encode({12, 5}), "\x1b[12;5R");
}

}  // namespace
}  // namespace tg
