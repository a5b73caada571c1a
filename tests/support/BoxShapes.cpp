#include "support/BoxShapes.h"

#include <array>
#include <cctype>
#include <sstream>
#include <utility>

#include "screenkit/Cp437.h"

namespace tg::test {
namespace {

// The Unicode names of the box-drawing glyphs of code page 437.
constexpr std::array<std::pair<char32_t, std::string_view>, 40> kNames = {{
    {0x2500, "LIGHT HORIZONTAL"},
    {0x2502, "LIGHT VERTICAL"},
    {0x250C, "LIGHT DOWN AND RIGHT"},
    {0x2510, "LIGHT DOWN AND LEFT"},
    {0x2514, "LIGHT UP AND RIGHT"},
    {0x2518, "LIGHT UP AND LEFT"},
    {0x251C, "LIGHT VERTICAL AND RIGHT"},
    {0x2524, "LIGHT VERTICAL AND LEFT"},
    {0x252C, "LIGHT DOWN AND HORIZONTAL"},
    {0x2534, "LIGHT UP AND HORIZONTAL"},
    {0x253C, "LIGHT VERTICAL AND HORIZONTAL"},
    {0x2550, "DOUBLE HORIZONTAL"},
    {0x2551, "DOUBLE VERTICAL"},
    {0x2552, "DOWN SINGLE AND RIGHT DOUBLE"},
    {0x2553, "DOWN DOUBLE AND RIGHT SINGLE"},
    {0x2554, "DOUBLE DOWN AND RIGHT"},
    {0x2555, "DOWN SINGLE AND LEFT DOUBLE"},
    {0x2556, "DOWN DOUBLE AND LEFT SINGLE"},
    {0x2557, "DOUBLE DOWN AND LEFT"},
    {0x2558, "UP SINGLE AND RIGHT DOUBLE"},
    {0x2559, "UP DOUBLE AND RIGHT SINGLE"},
    {0x255A, "DOUBLE UP AND RIGHT"},
    {0x255B, "UP SINGLE AND LEFT DOUBLE"},
    {0x255C, "UP DOUBLE AND LEFT SINGLE"},
    {0x255D, "DOUBLE UP AND LEFT"},
    {0x255E, "VERTICAL SINGLE AND RIGHT DOUBLE"},
    {0x255F, "VERTICAL DOUBLE AND RIGHT SINGLE"},
    {0x2560, "DOUBLE VERTICAL AND RIGHT"},
    {0x2561, "VERTICAL SINGLE AND LEFT DOUBLE"},
    {0x2562, "VERTICAL DOUBLE AND LEFT SINGLE"},
    {0x2563, "DOUBLE VERTICAL AND LEFT"},
    {0x2564, "DOWN SINGLE AND HORIZONTAL DOUBLE"},
    {0x2565, "DOWN DOUBLE AND HORIZONTAL SINGLE"},
    {0x2566, "DOUBLE DOWN AND HORIZONTAL"},
    {0x2567, "UP SINGLE AND HORIZONTAL DOUBLE"},
    {0x2568, "UP DOUBLE AND HORIZONTAL SINGLE"},
    {0x2569, "DOUBLE UP AND HORIZONTAL"},
    {0x256A, "VERTICAL SINGLE AND HORIZONTAL DOUBLE"},
    {0x256B, "VERTICAL DOUBLE AND HORIZONTAL SINGLE"},
    {0x256C, "DOUBLE VERTICAL AND HORIZONTAL"},
}};

// The arm letters of a direction word, or nothing.
std::string_view SidesOf(std::string_view word) {
  if (word == "UP") return "u";
  if (word == "DOWN") return "d";
  if (word == "LEFT") return "l";
  if (word == "RIGHT") return "r";
  if (word == "VERTICAL") return "ud";
  if (word == "HORIZONTAL") return "lr";
  return "";
}

}  // namespace

std::string ArmsOfName(std::string_view name) {
  // A name is parts joined by AND; each part names sides and may end in
  // SINGLE or DOUBLE. LIGHT or DOUBLE in front sets the weight of them all.
  std::istringstream words{std::string(name)};
  std::string word;
  bool allDouble = false;
  std::string single, twice;  // the sides reached by single and double lines
  std::string part;           // sides of the part being read
  const auto endPart = [&](bool isDouble) {
    (isDouble ? twice : single) += part;
    part.clear();
  };
  bool first = true;
  while (words >> word) {
    if (first && (word == "LIGHT" || word == "DOUBLE")) {
      allDouble = word == "DOUBLE";
    } else if (word == "SINGLE" || word == "DOUBLE") {
      endPart(word == "DOUBLE");
    } else if (word == "AND") {
      if (!part.empty()) endPart(allDouble);
    } else {
      part += SidesOf(word);
    }
    first = false;
  }
  if (!part.empty()) endPart(allDouble);

  std::string arms = single;
  for (const char side : twice)
    arms += static_cast<char>(std::toupper(static_cast<unsigned char>(side)));
  return SortedArms(arms);
}

std::string SortedArms(std::string_view arms) {
  std::string sorted;
  for (const char side : std::string_view("udlr")) {
    for (const char arm : arms) {
      if (std::tolower(static_cast<unsigned char>(arm)) == side) sorted += arm;
    }
  }
  return sorted;
}

std::string ArmsOf(std::uint8_t code) {
  const char32_t glyph = cp437::ToUnicode(code);
  for (const auto& [codePoint, name] : kNames) {
    if (codePoint == glyph) return ArmsOfName(name);
  }
  return "";
}

std::string FrameArms(int row, int col, int top, int left, int bottom, int right, bool doubleAcross,
                      bool doubleDown) {
  const bool onSide = col == left || col == right;
  const bool onTopOrBottom = row == top || row == bottom;
  const char up = doubleDown ? 'U' : 'u', down = doubleDown ? 'D' : 'd';
  const char leftArm = doubleAcross ? 'L' : 'l', rightArm = doubleAcross ? 'R' : 'r';
  std::string arms;  // already in the order u, d, l, r
  if (onSide && row > top) arms += up;
  if (onSide && row < bottom) arms += down;
  if (onTopOrBottom && col > left) arms += leftArm;
  if (onTopOrBottom && col < right) arms += rightArm;
  return arms;
}

testing::AssertionResult IsFrame(const std::function<std::uint8_t(int row, int col)>& at, int top,
                                 int left, int bottom, int right, bool doubleAcross,
                                 bool doubleDown) {
  std::ostringstream wrong;
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) {
      if (row != top && row != bottom && col != left && col != right) continue;
      const std::string want =
          FrameArms(row, col, top, left, bottom, right, doubleAcross, doubleDown);
      const std::string got = ArmsOf(at(row, col));
      if (got != want) {
        wrong << "\n  " << row << "," << col << ": code " << int{at(row, col)} << " reaches \""
              << got << "\", the frame needs \"" << want << "\"";
      }
    }
  }
  if (wrong.str().empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "not a frame:" << wrong.str();
}

}  // namespace tg::test
