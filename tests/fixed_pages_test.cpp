// Every fixed page of the program (the help pages, the title and notice
// pages, the special box screens), compared cell by cell, glyph and
// attribute, with the whole display captured in tests/pages/ while the page
// waited for its key. The captures were taken from the pages as the program
// drew them before they became pictures. A page changed on purpose is captured
// anew by running this test with TG_CAPTURE_PAGES=1 set; `git diff` then shows
// what changed on the screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "screenkit/Cp437.h"
#include "support/Cases.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"

namespace tg::test {
namespace {

using test::PrintTo;

// The text form of a display: a line for the cursor, 25 rows of glyphs, then
// 25 rows of attribute runs "FROM-TO:ATTRIBUTE". Code 0 is written as ␀ so
// that it cannot pass for a blank.
std::string GlyphOf(std::uint8_t code) {
  if (code == 0) return "\u2400";
  std::string glyph;
  cp437::AppendUtf8(code, glyph);
  return glyph;
}

std::string CursorLine(const Display& d) {
  const DisplayCursor& c = d.cursor();
  if (!c.visible) return "cursor hidden";
  const char* shape = c.shape == CursorShape::kBlock       ? "block"
                      : c.shape == CursorShape::kUnderline ? "underline"
                                                           : "thin line";
  return "cursor " + std::to_string(c.row) + "," + std::to_string(c.col) + " " + shape;
}

std::string GlyphRow(const Display& d, int row) {
  std::string text;
  for (int col = 1; col <= Display::kCols; ++col) text += GlyphOf(d.at(row, col).ch);
  return text;
}

std::string AttributeRow(const Display& d, int row) {
  std::string text;
  for (int from = 1; from <= Display::kCols;) {
    const std::uint8_t attr = d.at(row, from).attr;
    int to = from;
    while (to < Display::kCols && d.at(row, to + 1).attr == attr) ++to;
    if (!text.empty()) text += ' ';
    text += std::to_string(from) + "-" + std::to_string(to) + ":" + std::to_string(attr);
    from = to + 1;
  }
  return text;
}

struct Capture {
  std::string cursor;
  std::vector<std::string> glyphRows, attributeRows;
};

Capture CaptureOf(const Display& d) {
  Capture c;
  c.cursor = CursorLine(d);
  for (int row = 1; row <= Display::kRows; ++row) {
    c.glyphRows.push_back(GlyphRow(d, row));
    c.attributeRows.push_back(AttributeRow(d, row));
  }
  return c;
}

std::string PagePath(const std::string& name) {
  return std::string(TG_PAGES_DIR) + "/" + name + ".txt";
}

void WriteCapture(const std::string& name, const std::string& title, const Capture& c) {
  std::ofstream out(PagePath(name), std::ios::binary);
  out << "# " << title << "\n" << c.cursor << "\n";
  for (const std::string& row : c.glyphRows) out << row << "\n";
  for (const std::string& row : c.attributeRows) out << row << "\n";
}

Capture ReadCapture(const std::string& name) {
  std::ifstream in(PagePath(name), std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  Capture c;
  if (lines.size() != 2 + 2 * Display::kRows) return c;  // missing or cut short: nothing matches
  c.cursor = lines[1];
  c.glyphRows.assign(lines.begin() + 2, lines.begin() + 2 + Display::kRows);
  c.attributeRows.assign(lines.begin() + 2 + Display::kRows, lines.end());
  return c;
}

// The glyphs of a row, one string each.
std::vector<std::string> SplitGlyphs(const std::string& row) {
  std::vector<std::string> glyphs;
  for (char ch : row) {
    const bool continuation = (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
    if (continuation && !glyphs.empty()) {
      glyphs.back() += ch;
    } else {
      glyphs.emplace_back(1, ch);
    }
  }
  return glyphs;
}

// The attribute of every column of a row of runs.
std::vector<std::string> SplitAttributes(const std::string& row) {
  std::vector<std::string> attrs;
  std::istringstream runs(row);
  for (std::string run; runs >> run;) {
    int from = 0, to = 0;
    char dash = 0, colon = 0;
    std::string attr;
    std::istringstream parts(run);
    parts >> from >> dash >> to >> colon >> attr;
    for (int col = from; col <= to; ++col) attrs.push_back(attr);
  }
  return attrs;
}

// Every cell that differs, by row and column, up to a screenful of them.
void ExpectSameCells(const Capture& expected, const Capture& actual) {
  int reported = 0;
  const auto report = [&reported](int row, int col, const std::string& what,
                                  const std::string& want, const std::string& got) {
    if (++reported <= 24) {
      ADD_FAILURE() << "row " << row << ", column " << col << ": " << what << " '" << got
                    << "', captured '" << want << "'";
    }
  };
  for (int row = 1; row <= Display::kRows; ++row) {
    const auto i = static_cast<std::size_t>(row - 1);
    const auto want = SplitGlyphs(expected.glyphRows[i]);
    const auto got = SplitGlyphs(actual.glyphRows[i]);
    const auto wantAttr = SplitAttributes(expected.attributeRows[i]);
    const auto gotAttr = SplitAttributes(actual.attributeRows[i]);
    for (std::size_t col = 0; col < got.size(); ++col) {
      const int c = static_cast<int>(col) + 1;
      if (col >= want.size() || want[col] != got[col]) {
        report(row, c, "glyph", col < want.size() ? want[col] : "(none)", got[col]);
      }
      if (col >= wantAttr.size() || wantAttr[col] != gotAttr[col]) {
        report(row, c, "attribute", col < wantAttr.size() ? wantAttr[col] : "(none)", gotAttr[col]);
      }
    }
    if (want.size() != got.size() || wantAttr.size() != gotAttr.size()) {
      ADD_FAILURE() << "row " << row << " of the capture is not 80 cells wide";
    }
  }
  EXPECT_LE(reported, 24) << reported - 24 << " more cells differ";
  EXPECT_EQ(actual.cursor, expected.cursor);
}

// A document with a character in every cell, so that any cell a page writes
// or leaves alone beside its window shows.
void FillDocument(Harness& h) {
  for (int row = 1; row <= 24; ++row) {
    MoveTo(h, row, 1);
    std::string text;
    for (int col = 1; col <= 79; ++col) text += static_cast<char>(33 + (row * 7 + col) % 94);
    h.Type(text);
  }
  MoveTo(h, 12, 40);
}

struct PageCase {
  const char* name;   // of the case, and of its capture under tests/pages/
  const char* title;  // the capture's first line
  bool titlePages;    // start-up shows the title pages (and no document is typed)
  Harness::Keys keys;
};

class FixedPages : public testing::TestWithParam<PageCase> {};

TEST_P(FixedPages, ShowEveryCellAsCaptured) {
  const PageCase& c = GetParam();
  Harness h({}, c.titlePages);
  if (!c.titlePages) FillDocument(h);
  h.Press(c.keys);
  const Capture actual = CaptureOf(h.display());
  if (std::getenv("TG_CAPTURE_PAGES") != nullptr) {
    WriteCapture(c.name, c.title, actual);
    GTEST_SKIP() << "captured into " << PagePath(c.name);
  }
  const Capture expected = ReadCapture(c.name);
  ASSERT_EQ(expected.glyphRows.size(), std::size_t{Display::kRows})
      << PagePath(c.name) << " is missing or not a capture";
  ExpectSameCells(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(
    All, FixedPages,
    testing::Values(
        PageCase{"MainHelpKeys",
                 "main help, first page (F1), over a full document",
                 false,
                 {keys::F(1)}},
        PageCase{"MainHelpMore", "main help, second page", false, {keys::F(1), keys::Char(' ')}},
        PageCase{"GraphicsHelp",
                 "graphics help (Alt+H in graphics input, set 3)",
                 false,
                 {keys::F(8), keys::Alt('3'), keys::Alt('h')}},
        PageCase{"FileHelp",
                 "file help (F1 in the file menu), over a full document",
                 false,
                 {keys::F(2), keys::F(1)}},
        PageCase{"LineDrawHelp",
                 "line-draw help (F1 in line-draw mode)",
                 false,
                 {keys::F(6), keys::F(1)}},
        PageCase{"TitlePage", "title page", true, {}},
        PageCase{"NoticePage", "notice page", true, {keys::F(1)}},
        PageCase{"SpecialBoxSelection", "special box selection (F3)", false, {keys::F(3)}},
        PageCase{
            "BoxEditor", "user-defined box editor (F3, 9)", false, {keys::F(3), keys::Char('9')}}),
    CaseName());

}  // namespace
}  // namespace tg::test
