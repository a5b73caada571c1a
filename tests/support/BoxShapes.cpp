/*
 * Finds which sides of its cell a code page 437 line glyph reaches from the glyph's Unicode name,
 * and uses that to check drawn frames and areas of joined lines. ArmsOf maps a code to its code
 * point with cp437::ToUnicode, looks up the name in kNames and hands it to ArmsOfName. ArmsOfName
 * returns arm letters in u, d, l, r order, upper case where the arm is double. IsFrame compares
 * each border cell with the arms FrameArms says it needs. IsJoined checks that every arm in an
 * area meets the opposite arm of its neighbour in the weight asked for. Both gather every mismatch
 * into one failure message rather than stopping at the first.
 */
#include "support/BoxShapes.h"

#include <array>
#include <cctype>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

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
  // Any other word, such as ARC, BOX or DRAWINGS, adds no side.
  return "";
}

}  // namespace

std::string ArmsOfName(std::string_view name) {
  // A name is parts joined by AND; each part names sides and may carry a
  // weight (LIGHT or SINGLE, HEAVY or DOUBLE) before or after them. A part
  // without one takes the first part's. DOUBLE, TRIPLE or QUADRUPLE before
  // DASH counts dashes; ARC rounds a corner; neither changes the sides.
  if (name.find("DIAGONAL") != std::string_view::npos) return "";
  // Splits the name into words on blanks.
  std::istringstream in{std::string(name)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  std::string arms;
  // The first part's weight, fixed when that part ends; a later part with no weight word of its
  // own takes it.
  std::optional<bool> firstThick;
  std::string part;
  std::optional<bool> thick;
  // Closes the current part, upper-casing its sides when its weight, or else the first part's, is
  // thick. Example: "DOWN SINGLE AND RIGHT DOUBLE" gives "d" at the AND and "R" at the end, so
  // "dR".
  const auto endPart = [&] {
    // A first part with no weight word counts as light.
    if (!firstThick) firstThick = thick.value_or(false);
    const bool upper = thick.value_or(*firstThick);
    for (const char side : part) {
      arms += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(side))) : side;
    }
    part.clear();
    thick.reset();
  };
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // The word before DASH counts dashes, so both words are skipped; otherwise DOUBLE in "LIGHT
    // DOUBLE DASH HORIZONTAL" would make the line double.
    if (i + 1 < words.size() && words[i + 1] == "DASH") {
      ++i;
    } else if (word == "AND") {
      endPart();
    } else if (word == "LIGHT" || word == "SINGLE") {
      thick = false;
    } else if (word == "HEAVY" || word == "DOUBLE") {
      thick = true;
    } else {
      part += SidesOf(word);
    }
  }
  endPart();
  // Parts can name sides in any order, so sorting gives the one spelling callers compare against:
  // "DOUBLE UP AND LEFT" gives "UL".
  return SortedArms(arms);
}

// Collects the arms one side at a time in u, d, l, r order, keeping each arm's case and any
// repeats; letters other than these four are dropped.
std::string SortedArms(std::string_view arms) {
  std::string sorted;
  for (const char side : std::string_view("udlr")) {
    for (const char arm : arms) {
      if (std::tolower(static_cast<unsigned char>(arm)) == side) sorted += arm;
    }
  }
  return sorted;
}

// A code whose glyph is not in kNames, such as a letter, reaches no side.
std::string ArmsOf(std::uint8_t code) {
  const char32_t glyph = cp437::ToUnicode(code);
  for (const auto& [codePoint, name] : kNames) {
    if (codePoint == glyph) return ArmsOfName(name);
  }
  return "";
}

// Each arm points at a neighbour on the frame. A side cell reaches up unless it is on the top row,
// and down unless it is on the bottom row. A top or bottom cell reaches left and right in the same
// way. Example: the top-left corner gets "dr", or "dR" with doubleAcross.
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
      // Inner cells are not part of the frame and are not checked.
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

// Every cell of the area is checked, line or not. A cell with no arms demands nothing, while each
// arm a cell has must be of the weight asked for its direction and must be met by its neighbour.
testing::AssertionResult IsJoined(const std::function<std::uint8_t(int row, int col)>& at, int top,
                                  int left, int bottom, int right, bool doubleAcross,
                                  bool doubleDown) {
  struct Step {
    char arm, opposite;
    int dRow, dCol;
  };
  // For each arm, the step to the cell it points at and the arm that cell must show back.
  constexpr Step kSteps[] = {
      {'u', 'd', -1, 0}, {'d', 'u', 1, 0}, {'l', 'r', 0, -1}, {'r', 'l', 0, 1}};
  std::ostringstream wrong;
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) {
      const std::string arms = ArmsOf(at(row, col));
      for (const char arm : arms) {
        const char side = static_cast<char>(std::tolower(static_cast<unsigned char>(arm)));
        const bool across = side == 'l' || side == 'r';
        const bool thick = std::isupper(static_cast<unsigned char>(arm)) != 0;
        if (thick != (across ? doubleAcross : doubleDown)) {
          wrong << "\n  " << row << "," << col << ": code " << int{at(row, col)} << " reaches \""
                << arms << "\", another style";
        }
        for (const Step& step : kSteps) {
          if (step.arm != side) continue;
          const int r = row + step.dRow, c = col + step.dCol;
          // An arm pointing out of the area meets nothing and fails, so lines must end at the
          // area's edge.
          const std::string next =
              r < top || r > bottom || c < left || c > right ? std::string() : ArmsOf(at(r, c));
          // The neighbour's arm must share this arm's weight: a thick 'r' needs an 'L' in the next
          // cell.
          const char meets = thick ? static_cast<char>(std::toupper(step.opposite)) : step.opposite;
          if (next.find(meets) == std::string::npos) {
            wrong << "\n  " << row << "," << col << ": the arm '" << arm << "' of code "
                  << int{at(row, col)} << " meets \"" << next << "\"";
          }
        }
      }
    }
  }
  if (wrong.str().empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "not joined in one style:" << wrong.str();
}

}  // namespace tg::test
