// The nearest code page 437 shapes: every character of the box-drawing block
// lands on a piece that reaches the sides it reaches, boxes drawn in one
// style come in joined in one style, and the other kinds of character find
// the shapes an artist would pick.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "convert/UnicodeData.h"
#include "convert/Utf8Import.h"
#include "screenkit/Cp437.h"
#include "screenkit/NearestShape.h"
#include "support/BoxShapes.h"
#include "support/Unicode.h"

namespace tg::test {
namespace {

// Each char goes through unsigned char before tolower, so bytes above 127 are not passed as
// negative values.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The piece a character of the block should land on: the sides it reaches
// (a half line the whole line through the cell); each line double where
// either of its arms was heavy or double.
std::string WantedArms(const std::string& arms) {
  std::string sides = Lower(arms);
  if (sides == "u" || sides == "d") sides = "ud";
  if (sides == "l" || sides == "r") sides = "lr";
  // True when an upper-case arm lies on the given axis, "ud" for vertical or "lr" for horizontal.
  const auto thick = [&](const char* axis) {
    for (const char arm : arms) {
      if (std::isupper(static_cast<unsigned char>(arm)) &&
          std::string(axis).find(std::tolower(arm)) != std::string::npos) {
        return true;
      }
    }
    return false;
  };
  std::string wanted;
  for (const char side : sides) {
    const bool down = side == 'u' || side == 'd';
    wanted += thick(down ? "ud" : "lr") ? static_cast<char>(std::toupper(side)) : side;
  }
  return wanted;
}

// Walks the 128 code points U+2500 to U+257F. Each name must start with the prefix; its arms are
// read from the rest of the name. NearestCode must give a code whose arms equal WantedArms of
// them. A name yielding no arms must not map to a space.
TEST(NearestShape, EveryBoxDrawingCharacterLandsOnAPieceReachingItsSides) {
  constexpr std::string_view kPrefix = "BOX DRAWINGS ";
  for (char32_t ch = 0x2500; ch <= 0x257F; ++ch) {
    const std::string name = Unicode().NameOf(ch);
    ASSERT_EQ(name.substr(0, kPrefix.size()), kPrefix);
    const std::string arms = ArmsOfName(name.substr(kPrefix.size()));
    const std::optional<std::uint8_t> code = cp437::NearestCode(ch);
    ASSERT_TRUE(code) << name;
    EXPECT_EQ(ArmsOf(*code), WantedArms(arms)) << name << " became code " << int{*code};
    if (arms.empty()) {
      EXPECT_NE(*code, ' ') << name;  // a diagonal: a slash or a cross
    }
  }
}

// A table of two columns and two rows drawn with light lines; each style
// below swaps its pieces for others.
const std::vector<std::u32string> kLightTable = {
    U"┌──┬──┐",  //
    U"│  │  │",  //
    U"├──┼──┤",  //
    U"│  │  │",  //
    U"└──┴──┘",
};

// pieces lists, position for position, the replacement for each light piece. The two flags say
// which direction's lines IsJoined must find double.
struct StyleCase {
  const char* name;
  std::u32string pieces;  // in place of ─│┌┐└┘├┤┬┴┼
  bool doubleAcross, doubleDown;
};

void PrintTo(const StyleCase& c, std::ostream* os) {
  *os << c.name;
}

class BoxStyle : public testing::TestWithParam<StyleCase> {};

// Rebuilds the table as UTF-8 with each light piece swapped for the case's piece, imports it, and
// checks that the 5 by 7 grid comes back joined in one style with nothing reported blanked.
TEST_P(BoxStyle, StaysJoinedInOneStyle) {
  const std::u32string light = U"─│┌┐└┘├┤┬┴┼";
  std::string text;
  for (const std::u32string& line : kLightTable) {
    for (const char32_t ch : line) {
      // The piece's position in light indexes the case's pieces; spaces give npos and pass through
      // unchanged.
      const std::size_t piece = light.find(ch);
      cp437::AppendCodePoint(piece == std::u32string::npos ? ch : GetParam().pieces[piece], text);
    }
    text += "\n";
  }
  const ImportedText imported = ReadUtf8Text(Unicode(), text);
  // rows and columns count from 0 here, so (4,6) is the bottom right corner passed to IsJoined.
  const auto at = [&](int row, int col) {
    return static_cast<std::uint8_t>(imported.rows[row][col]);
  };
  EXPECT_TRUE(IsJoined(at, 0, 0, 4, 6, GetParam().doubleAcross, GetParam().doubleDown));
  EXPECT_FALSE(imported.Blanked());
}

// HeavyAcross pairs heavy horizontals with light verticals, so only across is double; HeavyDown is
// the reverse. Rounded and dashed light styles must come out as the plain light table.
INSTANTIATE_TEST_SUITE_P(NearestShape, BoxStyle,
                         testing::Values(StyleCase{"Light", U"─│┌┐└┘├┤┬┴┼", false, false},
                                         StyleCase{"Heavy", U"━┃┏┓┗┛┣┫┳┻╋", true, true},
                                         StyleCase{"Double", U"═║╔╗╚╝╠╣╦╩╬", true, true},
                                         StyleCase{"Rounded", U"─│╭╮╰╯├┤┬┴┼", false, false},
                                         StyleCase{"TripleDashes", U"┄┆┌┐└┘├┤┬┴┼", false, false},
                                         StyleCase{"QuadrupleDashes", U"┈┊┌┐└┘├┤┬┴┼", false, false},
                                         StyleCase{"DoubleDashes", U"╌╎┌┐└┘├┤┬┴┼", false, false},
                                         StyleCase{"HeavyDashes", U"┅┇┏┓┗┛┣┫┳┻╋", true, true},
                                         StyleCase{"HeavyAcross", U"━│┍┑┕┙┝┥┯┷┿", true, false},
                                         StyleCase{"HeavyDown", U"─┃┎┒┖┚┠┨┰┸╂", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShapeCase {
  char32_t ch;
  std::optional<int> code;  // nothing: no shape comes near
};

// Names a failing parameter by its code point in upper-case hex after "U+".
void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << "U+" << std::hex << std::uppercase << static_cast<unsigned>(c.ch);
}

class Shape : public testing::TestWithParam<ShapeCase> {};

// Both sides become optional<int> so a case may give a character literal or a number; empty on
// both sides means no shape was expected and none came back.
TEST_P(Shape, IsTheNearest) {
  const std::optional<std::uint8_t> code = cp437::NearestCode(GetParam().ch);
  EXPECT_EQ(code ? std::optional<int>(*code) : std::nullopt, GetParam().code)
      << Unicode().NameOf(GetParam().ch);
}

// Every quote-like character here expects the ASCII apostrophe, the double quote, '<' or '>'.
INSTANTIATE_TEST_SUITE_P(Quotes, Shape,
                         testing::Values(ShapeCase{U'\u2018', '\''}, ShapeCase{U'\u2019', '\''},
                                         ShapeCase{U'\u201A', '\''}, ShapeCase{U'\u201C', '"'},
                                         ShapeCase{U'\u201D', '"'}, ShapeCase{U'\u201E', '"'},
                                         ShapeCase{U'\u2032', '\''}, ShapeCase{U'\u2033', '"'},
                                         ShapeCase{U'\u02BC', '\''}, ShapeCase{U'\u00B4', '\''},
                                         ShapeCase{U'\u2039', '<'}, ShapeCase{U'\u203A', '>'},
                                         ShapeCase{U'\uFF02', '"'}));

// All dash-like characters expect '-', except the last, which expects '~'.
INSTANTIATE_TEST_SUITE_P(Dashes, Shape,
                         testing::Values(ShapeCase{U'\u2010', '-'}, ShapeCase{U'\u2011', '-'},
                                         ShapeCase{U'\u2012', '-'}, ShapeCase{U'\u2013', '-'},
                                         ShapeCase{U'\u2014', '-'}, ShapeCase{U'\u2015', '-'},
                                         ShapeCase{U'\u2212', '-'}, ShapeCase{U'\u2043', '-'},
                                         ShapeCase{U'\u301C', '~'}));

// Some characters expect ASCII; the others expect codes above 127, given as numbers.
INSTANTIATE_TEST_SUITE_P(Punctuation, Shape,
                         testing::Values(ShapeCase{U'\u2026', '.'}, ShapeCase{U'\u2003', ' '},
                                         ShapeCase{U'\u3000', ' '}, ShapeCase{U'\u202F', 255},
                                         ShapeCase{U'\u2044', '/'}, ShapeCase{U'\u2027', 250},
                                         ShapeCase{U'\u22C5', 250}, ShapeCase{U'\u2030', '%'},
                                         ShapeCase{U'\u00D7', 'x'}, ShapeCase{U'\u2713', 251},
                                         ShapeCase{U'\u2045', '['}, ShapeCase{U'\u300A', 174}));

// Each arrow or triangle expects a code given as a number, except two that expect no shape at all.
INSTANTIATE_TEST_SUITE_P(
    ArrowsAndTriangles, Shape,
    testing::Values(ShapeCase{U'\u21D2', 26}, ShapeCase{U'\u27F5', 27}, ShapeCase{U'\u2B06', 24},
                    ShapeCase{U'\u21E9', 25}, ShapeCase{U'\u21D4', 29},
                    ShapeCase{U'\u21C5', std::nullopt}, ShapeCase{U'\u21D5', 18},
                    ShapeCase{U'\u25B8', 16}, ShapeCase{U'\u25C1', 17}, ShapeCase{U'\u25B3', 30},
                    ShapeCase{U'\u25BD', 31}, ShapeCase{U'\u2197', std::nullopt}));

INSTANTIATE_TEST_SUITE_P(BulletsAndShapes, Shape,
                         testing::Values(ShapeCase{U'\u25CF', 7}, ShapeCase{U'\u25E6', 9},
                                         ShapeCase{U'\u25EF', 9}, ShapeCase{U'\u2023', 16},
                                         ShapeCase{U'\u25A1', 254}, ShapeCase{U'\u25C6', 4},
                                         ShapeCase{U'\u2661', 3}, ShapeCase{U'\u2764', 3},
                                         ShapeCase{U'\u2664', 6}, ShapeCase{U'\u2667', 5},
                                         ShapeCase{U'\u2605', '*'}, ShapeCase{U'\u2600', 15},
                                         ShapeCase{U'\u266C', 14}, ShapeCase{U'\U0001F642', 1},
                                         ShapeCase{U'\u33A0', std::nullopt}));

// Each block element expects one of the whole-cell, half-cell or shaded codes given as numbers.
INSTANTIATE_TEST_SUITE_P(Blocks, Shape,
                         testing::Values(ShapeCase{U'\u2581', 220}, ShapeCase{U'\u2585', 220},
                                         ShapeCase{U'\u2586', 219}, ShapeCase{U'\u258F', 221},
                                         ShapeCase{U'\u2589', 219}, ShapeCase{U'\u2594', 223},
                                         ShapeCase{U'\u2595', 222}, ShapeCase{U'\u2598', 223},
                                         ShapeCase{U'\u2597', 220}, ShapeCase{U'\u259A', 177},
                                         ShapeCase{U'\u259F', 219}));

// Styled, accented, circled and superscript forms expect a plain ASCII letter or digit; two expect
// a code above 127.
INSTANTIATE_TEST_SUITE_P(Letters, Shape,
                         testing::Values(ShapeCase{U'\u00E3', 'a'}, ShapeCase{U'\u0151', 'o'},
                                         ShapeCase{U'\u01FA', 143}, ShapeCase{U'\u00F8', 'o'},
                                         ShapeCase{U'\u0141', 'L'}, ShapeCase{U'\u0111', 'd'},
                                         ShapeCase{U'\uFF21', 'A'}, ShapeCase{U'\uFF41', 'a'},
                                         ShapeCase{U'\u2460', '1'}, ShapeCase{U'\U0001D400', 'A'},
                                         ShapeCase{U'\u212B', 143}, ShapeCase{U'\u00B3', '3'}));

// Not everything has a shape near enough: another script, a picture, a
// sign whose stroke says "not", letters that take two cells of the code page.
INSTANTIATE_TEST_SUITE_P(
    NothingNear, Shape,
    testing::Values(ShapeCase{U'\u2603', std::nullopt}, ShapeCase{U'\u65E5', std::nullopt},
                    ShapeCase{U'\u0416', std::nullopt}, ShapeCase{U'\u2260', std::nullopt},
                    ShapeCase{U'\u2262', std::nullopt}, ShapeCase{U'\u2122', std::nullopt},
                    ShapeCase{U'\u2161', std::nullopt}, ShapeCase{U'\uFB01', std::nullopt},
                    ShapeCase{U'\U0001F680', std::nullopt}));

// A character with a glyph of its own is always its own code.
TEST(NearestShape, AGlyphOfTheCodePageIsItsOwnCode) {
  // Code 0 is skipped. For each other code, its glyph must come back from NearestCode just as
  // FromUnicode gives it, and NearestShape must give nothing, since nothing needs to stand in for
  // it.
  for (int code = 1; code < 256; ++code) {
    const char32_t glyph = cp437::ToUnicode(static_cast<std::uint8_t>(code));
    EXPECT_EQ(cp437::NearestCode(glyph), cp437::FromUnicode(glyph)) << "code " << code;
    EXPECT_EQ(cp437::NearestShape(glyph), std::nullopt) << "code " << code;
  }
}

// Without ICU's library the imports cannot run, and say which package brings
// it; the editor and the exports never open it.
TEST(UnicodeData, AMissingLibraryNamesThePackage) {
  // Open reports failure by returning false and filling error, with a message naming the library
  // and the package to install.
  std::string error;
  EXPECT_FALSE(UnicodeData::Open("libicuuc.so.0-nowhere", error));
  EXPECT_NE(error.find("libicuuc.so.0-nowhere cannot be opened"), std::string::npos) << error;
  EXPECT_NE(error.find("install the Debian package libicu"), std::string::npos) << error;
  // A library that is there but is not ICU.
  error.clear();
  // error was cleared, so the text checked here comes from this Open alone: the library loads, but
  // u_charName is missing.
  EXPECT_FALSE(UnicodeData::Open("libm.so.6", error));
  EXPECT_NE(error.find("libm.so.6 has no u_charName"), std::string::npos) << error;
}

}  // namespace
}  // namespace tg::test
