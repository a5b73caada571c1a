// The notice a terminal too small for the display shows: at every size down
// to 1 x 1 it fits, breaks only between words, and never inside a size.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "terminal/TerminalSize.h"

namespace tg {
namespace {

// Splits on any whitespace, so line breaks and runs of spaces count the same.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

TEST(SizeNotice, FitsAndBreaksBetweenWholeWordsAtEverySize) {
  for (int rows = 1; rows <= 30; ++rows) {
    for (int cols = 1; cols <= 100; ++cols) {
      const TerminalSize size{.cols = cols, .rows = rows};
      // Only sizes too small for the display get a notice to check.
      if (HoldsDisplay(size)) continue;
      SCOPED_TRACE(std::to_string(cols) + " x " + std::to_string(rows));
      const std::vector<std::string> lines = SizeNoticeLines(size);
      const std::string now = "(now " + std::to_string(cols) + " x " + std::to_string(rows) + ").";
      const std::vector<std::string> full =
          Words("Tessellographer needs a terminal of at least 80 x 25 " + now);
      std::set<std::string> words(full.begin(), full.end());
      // Narrow terminals may use these short forms instead of the full sentence.
      words.insert({"Needs", "25.", "80x25"});

      EXPECT_LE(lines.size(), static_cast<std::size_t>(rows));
      // Five columns is the width of "80x25", so anything narrower shows nothing.
      EXPECT_EQ(lines.empty(), cols < 5) << "something shows wherever it can";
      std::string joined;
      for (const std::string& line : lines) {
        EXPECT_LE(line.size(), static_cast<std::size_t>(cols)) << line;
        EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << line;
        for (const std::string& word : Words(line)) EXPECT_TRUE(words.contains(word)) << word;
        // Lines are joined with single spaces, so a phrase split over two lines still shows up in
        // the joined text.
        joined += (joined.empty() ? "" : " ") + line;
      }
      for (const std::string& phrase : {std::string("80 x 25"), now}) {
        // A phrase that was dropped is fine. A phrase found only in the joined text was split: for
        // example, "80 x" ending one line and "25" starting the next.
        if (joined.find(phrase) == std::string::npos) continue;
        bool whole = false;
        for (const std::string& line : lines) whole |= line.find(phrase) != std::string::npos;
        EXPECT_TRUE(whole) << "'" << phrase << "' broken across lines";
      }
    }
  }
}

TEST(SizeNotice, SaysAllThatFits) {
  const struct {
    TerminalSize size;
    std::vector<std::string> lines;
  } cases[] = {
      {{70, 20}, {"Tessellographer needs a terminal of at least 80 x 25 (now 70 x 20)."}},
      {{60, 20}, {"Tessellographer needs a terminal of at least 80 x 25", "(now 60 x 20)."}},
      {{79, 1}, {"Tessellographer needs a terminal of at least 80 x 25 (now 79 x 1)."}},
      {{30, 2}, {"Tessellographer needs at least", "80 x 25 (now 30 x 2)."}},
      {{14, 1}, {"Needs 80 x 25."}},
      {{12, 2}, {"Needs", "80 x 25."}},
      {{12, 1}, {"80 x 25"}},
      {{5, 1}, {"80x25"}},
  };
  // Each case fixes the exact lines. At 12 x 1, "Needs 80 x 25." is 14 wide, so only "80 x 25"
  // remains.
  for (const auto& c : cases) {
    EXPECT_EQ(SizeNoticeLines(c.size), c.lines) << c.size.cols << " x " << c.size.rows;
  }
}

}  // namespace
}  // namespace tg
