// Writes the nearest-shape table of screenkit/NearestShape.cpp: for every
// character that no code page 437 code shows, the code whose glyph is
// nearest in shape, where a rule finds one. The rules read the character's
// Unicode name, category and decomposition from ICU, so that the table
// follows the Unicode data rather than a list typed by hand.
//
// Usage: make_nearest_shapes OUT
//
// The rules, tried in this order:
// - box drawing: the piece that reaches the same sides of the cell;
// - block elements and quadrants: the half or full block they fill most;
// - the compatibility decomposition: fullwidth forms, circled and styled
//   letters and digits, spaces, a letter with accents the code page lacks
//   (its base letter, or the accented letter the code page has);
// - names: quotation marks, primes and apostrophes, hyphens and dashes,
//   arrows, pointing triangles, brackets, bullets, circles, squares,
//   diamonds, card suits, stars, check marks, notes, smiling faces, Latin
//   letters with a stroke or hook.

#include <unicode/uchar.h>
#include <unicode/uclean.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "screenkit/Cp437.h"

namespace {

using Code = std::optional<std::uint8_t>;

std::string NameOf(UChar32 ch) {
  char buffer[256];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = u_charName(ch, U_UNICODE_CHAR_NAME, buffer, sizeof buffer, &status);
  if (U_FAILURE(status)) return "";
  return std::string(buffer, static_cast<std::size_t>(length));
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

bool HasWord(const std::vector<std::string>& words, std::string_view word) {
  for (const std::string& w : words) {
    if (w == word) return true;
  }
  return false;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::u32string Normalized(const UNormalizer2* form, std::u32string_view text) {
  std::u16string in;
  for (const char32_t ch : text) {
    UChar units[2];
    int32_t n = 0;
    U16_APPEND_UNSAFE(units, n, static_cast<UChar32>(ch));
    in.append(units, units + n);
  }
  UChar out[64];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length =
      unorm2_normalize(form, in.data(), static_cast<int32_t>(in.size()), out, 64, &status);
  if (U_FAILURE(status)) return std::u32string(text);
  std::u32string result;
  for (int32_t i = 0; i < length;) {
    UChar32 ch;
    U16_NEXT(out, i, length, ch);
    result.push_back(static_cast<char32_t>(ch));
  }
  return result;
}

const UNormalizer2* Form(const UNormalizer2* (*get)(UErrorCode*)) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* form = get(&status);
  if (U_FAILURE(status)) {
    std::fprintf(stderr, "make_nearest_shapes: no normalizer: %s\n", u_errorName(status));
    std::exit(1);
  }
  return form;
}

// --- Box drawing --------------------------------------------------------------

// The sides of a cell that a line character reaches, and how heavy each arm is.
enum Weight { kNone, kLight, kHeavy, kDouble };
enum Side { kUp, kDown, kLeft, kRight };
using Arms = std::array<Weight, 4>;

// The arms a "BOX DRAWINGS ..." name describes, or nothing for a diagonal.
// A name is parts joined by AND, each naming sides (UP, DOWN, LEFT, RIGHT,
// VERTICAL, HORIZONTAL) and perhaps a weight (LIGHT, SINGLE, HEAVY, DOUBLE)
// before or after them; a part without a weight takes the first part's. The
// number of dashes (DOUBLE DASH is two dashes, not a double line) and ARC
// (a rounded corner) change the look, not the sides.
std::optional<Arms> BoxArms(std::string_view name) {
  std::vector<std::string> words = Words(name);
  if (HasWord(words, "DIAGONAL")) return std::nullopt;
  std::vector<std::vector<std::string>> parts(1);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (i + 1 < words.size() && words[i + 1] == "DASH") {
      ++i;  // DOUBLE, TRIPLE or QUADRUPLE DASH
      continue;
    }
    if (word == "ARC") continue;
    if (word == "AND") {
      parts.emplace_back();
      continue;
    }
    parts.back().push_back(word);
  }
  Arms arms{};
  Weight first = kNone;
  for (std::size_t p = 0; p < parts.size(); ++p) {
    Weight weight = kNone;
    std::vector<Side> sides;
    for (const std::string& word : parts[p]) {
      if (word == "LIGHT" || word == "SINGLE") weight = kLight;
      if (word == "HEAVY") weight = kHeavy;
      if (word == "DOUBLE") weight = kDouble;
      if (word == "UP" || word == "VERTICAL") sides.push_back(kUp);
      if (word == "DOWN" || word == "VERTICAL") sides.push_back(kDown);
      if (word == "LEFT" || word == "HORIZONTAL") sides.push_back(kLeft);
      if (word == "RIGHT" || word == "HORIZONTAL") sides.push_back(kRight);
    }
    if (p == 0) first = weight;
    if (weight == kNone) weight = first;
    for (const Side side : sides) arms[side] = weight;
  }
  return arms;
}

// The code page 437 line characters by the arms they reach, read from the
// names of their own glyphs.
std::map<Arms, std::uint8_t> PiecesByArms() {
  std::map<Arms, std::uint8_t> pieces;
  for (int code = 1; code < 256; ++code) {
    const std::string name = NameOf(static_cast<UChar32>(tg::cp437::ToUnicode(code)));
    constexpr std::string_view kPrefix = "BOX DRAWINGS ";
    if (name.rfind(kPrefix, 0) != 0) continue;
    if (const std::optional<Arms> arms = BoxArms(name.substr(kPrefix.size()))) {
      pieces[*arms] = static_cast<std::uint8_t>(code);
    }
  }
  return pieces;
}

// The code page has single and double lines, each line of a piece straight
// through in one weight. A heavy line becomes double, so that a heavy box
// stays one box of double lines, and a light box with heavy rules inside
// keeps them apart. Where the two arms of one direction differ, the heavier
// wins; a lone arm (a half line) becomes the whole line through the cell.
Code BoxPiece(std::string_view name) {
  static const std::map<Arms, std::uint8_t> pieces = PiecesByArms();
  std::optional<Arms> arms = BoxArms(name);
  if (!arms) {
    if (Contains(name, "UPPER RIGHT TO LOWER LEFT")) return '/';
    if (Contains(name, "UPPER LEFT TO LOWER RIGHT")) return '\\';
    if (Contains(name, "CROSS")) return 'X';
    return std::nullopt;
  }
  for (Weight& w : *arms) w = w == kHeavy ? kDouble : w;
  for (const auto& [a, b] : {std::pair{kUp, kDown}, std::pair{kLeft, kRight}}) {
    Weight& one = (*arms)[a];
    Weight& other = (*arms)[b];
    const Weight both = std::max(one, other);
    const bool otherAxis =
        (*arms)[a == kUp ? kLeft : kUp] != kNone || (*arms)[a == kUp ? kRight : kDown] != kNone;
    if (one != kNone && other != kNone) one = other = both;
    if (!otherAxis && both != kNone) one = other = both;
  }
  const auto it = pieces.find(*arms);
  if (it == pieces.end()) return std::nullopt;
  return it->second;
}

// --- Block elements -----------------------------------------------------------

constexpr std::uint8_t kFullBlock = 219, kLowerHalf = 220, kLeftHalf = 221, kRightHalf = 222,
                       kUpperHalf = 223, kMediumShade = 177;

// "LOWER ONE QUARTER BLOCK", "LEFT SEVEN EIGHTHS BLOCK": a bar along one
// side; up to five eighths it is nearest the half block on that side, from
// six eighths on the full block. Quadrants fill one to three quarters.
Code BlockElement(std::string_view name) {
  const std::vector<std::string> words = Words(name);
  if (words.empty()) return std::nullopt;
  if (words[0] == "QUADRANT") {
    std::set<std::string> quadrants;
    std::string part;
    for (std::size_t i = 1; i < words.size(); ++i) {
      if (words[i] == "AND") continue;
      part += part.empty() ? words[i] : " " + words[i];
      if (words[i] == "LEFT" || words[i] == "RIGHT") {
        quadrants.insert(part);
        part.clear();
      }
    }
    const auto has = [&](const char* q) { return quadrants.count(q) > 0; };
    if (quadrants.size() >= 3) return kFullBlock;
    if (has("UPPER LEFT") && has("UPPER RIGHT")) return kUpperHalf;
    if (has("LOWER LEFT") && has("LOWER RIGHT")) return kLowerHalf;
    if (has("UPPER LEFT") && has("LOWER LEFT")) return kLeftHalf;
    if (has("UPPER RIGHT") && has("LOWER RIGHT")) return kRightHalf;
    if (quadrants.size() == 2) return kMediumShade;  // two corners across: half lit
    if (has("UPPER LEFT") || has("UPPER RIGHT")) return kUpperHalf;
    if (has("LOWER LEFT") || has("LOWER RIGHT")) return kLowerHalf;
    return std::nullopt;
  }
  if (words.back() != "BLOCK" || words.size() < 3) return std::nullopt;
  static const std::map<std::string, int> kEighths = {
      {"ONE EIGHTH", 1},   {"ONE QUARTER", 2},    {"THREE EIGHTHS", 3}, {"HALF", 4},
      {"FIVE EIGHTHS", 5}, {"THREE QUARTERS", 6}, {"SEVEN EIGHTHS", 7}};
  std::string amount;
  for (std::size_t i = 1; i + 1 < words.size(); ++i) amount += (i > 1 ? " " : "") + words[i];
  const auto eighths = kEighths.find(amount);
  if (eighths == kEighths.end()) return std::nullopt;
  if (eighths->second >= 6) return kFullBlock;
  if (words[0] == "UPPER") return kUpperHalf;
  if (words[0] == "LOWER") return kLowerHalf;
  if (words[0] == "LEFT") return kLeftHalf;
  if (words[0] == "RIGHT") return kRightHalf;
  return std::nullopt;
}

// --- By name ------------------------------------------------------------------

// Which of the four directions a name points in: LEFTWARDS, LEFT-POINTING,
// LEFT and so on.
std::set<Side> Directions(const std::vector<std::string>& words) {
  static const std::map<std::string_view, Side> kWords = {
      {"LEFT", kLeft},   {"LEFTWARDS", kLeft},   {"LEFT-POINTING", kLeft},
      {"RIGHT", kRight}, {"RIGHTWARDS", kRight}, {"RIGHT-POINTING", kRight},
      {"UP", kUp},       {"UPWARDS", kUp},       {"UP-POINTING", kUp},
      {"DOWN", kDown},   {"DOWNWARDS", kDown},   {"DOWN-POINTING", kDown}};
  std::set<Side> sides;
  for (const std::string& word : words) {
    const auto it = kWords.find(word);
    if (it != kWords.end()) sides.insert(it->second);
  }
  return sides;
}

Code Arrow(const std::set<Side>& sides) {
  if (sides == std::set<Side>{kLeft, kRight}) return 29;  // ↔
  if (sides == std::set<Side>{kUp, kDown}) return 18;     // ↕
  if (sides.size() != 1) return std::nullopt;
  switch (*sides.begin()) {
    case kUp:
      return 24;
    case kDown:
      return 25;
    case kRight:
      return 26;
    case kLeft:
      return 27;
  }
  return std::nullopt;
}

Code Triangle(const std::set<Side>& sides) {
  if (sides.size() != 1) return std::nullopt;
  switch (*sides.begin()) {
    case kUp:
      return 30;
    case kDown:
      return 31;
    case kRight:
      return 16;
    case kLeft:
      return 17;
  }
  return std::nullopt;
}

// "LATIN SMALL LETTER O WITH STROKE": the letter itself.
Code LatinLetter(const std::vector<std::string>& words) {
  if (words.size() < 4 || words[0] != "LATIN" || words[2] != "LETTER") return std::nullopt;
  if (words[3].size() != 1 || words[3][0] < 'A' || words[3][0] > 'Z') return std::nullopt;
  if (words.size() > 4 && words[4] != "WITH") return std::nullopt;
  if (words[1] == "CAPITAL") return static_cast<std::uint8_t>(words[3][0]);
  if (words[1] == "SMALL") return static_cast<std::uint8_t>(words[3][0] - 'A' + 'a');
  return std::nullopt;
}

bool IsPunctuation(int8_t category) {
  switch (category) {
    case U_DASH_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_CONNECTOR_PUNCTUATION:
    case U_OTHER_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
    case U_FINAL_PUNCTUATION:
      return true;
    default:
      return false;
  }
}

bool IsSymbol(int8_t category) {
  return category == U_MATH_SYMBOL || category == U_CURRENCY_SYMBOL ||
         category == U_MODIFIER_SYMBOL || category == U_OTHER_SYMBOL;
}

// The words of a name before what it adds to the shape: "BLACK DIAMOND WITH
// DOWN ARROW" is a diamond, "PLUS SIGN WITH SMALL CIRCLE ABOVE" no circle.
std::string HeadOf(const std::vector<std::string>& words) {
  static const std::set<std::string_view> kStops = {
      "WITH", "ABOVE", "BELOW", "THROUGH", "OVER", "UNDER",   "BESIDE", "IN", "INSIDE", "ON",
      "FROM", "TO",    "INTO",  "AND",     "FOR",  "BETWEEN", "OF",     "AT", "BEHIND"};
  std::string head;
  for (const std::string& word : words) {
    if (kStops.count(word) > 0) break;
    head += head.empty() ? word : " " + word;
  }
  return head;
}

Code ByName(UChar32 ch, const std::string& fullName) {
  const std::vector<std::string> allWords = Words(fullName);
  const auto category = static_cast<int8_t>(u_charType(ch));
  const bool punctuationOrSymbol =
      IsPunctuation(category) || IsSymbol(category) || category == U_MODIFIER_LETTER;
  if (!punctuationOrSymbol) return std::nullopt;
  // A negated sign ("NOT CHECK MARK", "NEITHER LESS-THAN NOR EQUAL TO") is
  // no longer the sign.
  if (HasWord(allWords, "NOT") || HasWord(allWords, "NEITHER")) return std::nullopt;
  const std::string name = HeadOf(allWords);
  const std::vector<std::string> words = Words(name);
  if (words.empty()) return std::nullopt;
  const std::set<Side> sides = Directions(words);

  if (Contains(name, "QUOTATION MARK")) {
    if (Contains(name, "ANGLE")) {
      const bool twice = HasWord(words, "DOUBLE");
      if (sides == std::set<Side>{kLeft}) return twice ? 174 : '<';
      if (sides == std::set<Side>{kRight}) return twice ? 175 : '>';
      return std::nullopt;
    }
    return HasWord(words, "SINGLE") ? '\'' : '"';  // the quotation mark itself is double
  }
  if (HasWord(words, "PRIME"))
    return HasWord(words, "DOUBLE") || HasWord(words, "TRIPLE") || HasWord(words, "QUADRUPLE")
               ? '"'
               : '\'';
  const bool spacingAccent = category == U_MODIFIER_SYMBOL || category == U_MODIFIER_LETTER;
  if (HasWord(words, "APOSTROPHE") || (spacingAccent && name.ends_with("ACUTE ACCENT")) ||
      Contains(name, "TURNED COMMA") || Contains(name, "REVERSED COMMA")) {
    return '\'';
  }
  if (spacingAccent && name.ends_with("GRAVE ACCENT")) return '`';
  if (HasWord(words, "TILDE") || Contains(name, "WAVE DASH") || Contains(name, "SWUNG DASH") ||
      Contains(name, "WAVY DASH")) {
    return '~';
  }
  if (HasWord(words, "CIRCUMFLEX") || HasWord(words, "CARET")) return '^';
  if (Contains(name, "MIDDLE DOT") || name == "DOT OPERATOR" || name == "HYPHENATION POINT") {
    return 250;  // ·
  }
  if (HasWord(words, "PLUS") && HasWord(words, "MINUS")) return 241;  // ±
  if (Contains(name, "REVERSE SOLIDUS") || name == "SET MINUS") return '\\';
  if (Contains(name, "HYPHEN") || HasWord(words, "DASH") || HasWord(words, "MINUS") ||
      name == "HORIZONTAL BAR") {
    return '-';
  }
  if (Contains(name, "LOW LINE")) return '_';
  if (Contains(name, "VERTICAL LINE") || name == "BROKEN BAR") return '|';
  if (HasWord(words, "SLASH") || HasWord(words, "SOLIDUS")) return '/';
  if (Contains(name, "PER MILLE") || Contains(name, "PER TEN THOUSAND")) return '%';
  if (HasWord(words, "ARROW")) return Arrow(sides);
  if (Contains(name, "-POINTING") && (HasWord(words, "TRIANGLE") || HasWord(words, "POINTER"))) {
    return Triangle(sides);
  }
  if (HasWord(words, "BRACKET") || HasWord(words, "PARENTHESIS")) {
    const bool left = sides == std::set<Side>{kLeft};
    const bool right = sides == std::set<Side>{kRight};
    if (!left && !right) return std::nullopt;
    if (HasWord(words, "SQUARE")) return left ? '[' : ']';
    if (HasWord(words, "CURLY")) return left ? '{' : '}';
    if (HasWord(words, "ANGLE") && HasWord(words, "DOUBLE")) return left ? 174 : 175;  // « »
    if (HasWord(words, "ANGLE")) return left ? '<' : '>';
    if (HasWord(words, "PARENTHESIS")) return left ? '(' : ')';
    return std::nullopt;
  }
  if (HasWord(words, "BULLET")) {
    if (HasWord(words, "WHITE")) return 9;        // ○
    if (HasWord(words, "TRIANGULAR")) return 16;  // ►
    return 7;                                     // •
  }
  if (Contains(name, "CHECK MARK")) return 251;  // √
  if (HasWord(words, "MULTIPLICATION") || Contains(name, "BALLOT X") || HasWord(words, "SALTIRE")) {
    return 'x';
  }
  if (HasWord(words, "ASTERISK") || HasWord(words, "STAR")) return '*';
  if (HasWord(words, "HEART")) return 3;
  if (HasWord(words, "DIAMOND") || HasWord(words, "LOZENGE")) return 4;
  if (HasWord(words, "CLUB")) return 5;
  if (HasWord(words, "SPADE")) return 6;
  if (HasWord(words, "CIRCLE")) {
    // Black, and the coloured circles of the emoji, are filled.
    static const std::set<std::string_view> kFilled = {"BLACK", "RED",  "ORANGE", "YELLOW",
                                                       "GREEN", "BLUE", "PURPLE", "BROWN"};
    for (const std::string& word : words) {
      if (kFilled.count(word) > 0) return 7;  // •
    }
    return 9;  // ○
  }
  // Not "SQUARE CM" and the like: letters set in a square.
  const bool shape = HasWord(words, "BLACK") || HasWord(words, "WHITE") ||
                     words.back() == "SQUARE" || words.back() == "RECTANGLE";
  if ((HasWord(words, "SQUARE") || HasWord(words, "RECTANGLE")) && shape) return 254;  // ■
  if (Contains(name, "SMILING FACE") || Contains(name, "GRINNING FACE")) return 1;     // ☺
  if (HasWord(words, "SUN")) return 15;                                                // ☼
  if (HasWord(words, "NOTES")) return 14;                                              // ♫
  if (HasWord(words, "NOTE")) return 13;                                               // ♪
  return std::nullopt;
}

// --- The rules together -------------------------------------------------------

class Rules {
 public:
  Rules() : nfc_(Form(unorm2_getNFCInstance)), nfkd_(Form(unorm2_getNFKDInstance)) {}

  // The code that shows `ch`: its own glyph, or the nearest by the rules.
  Code Resolve(UChar32 ch, int depth = 0) const {
    if (const Code exact = tg::cp437::FromUnicode(static_cast<char32_t>(ch))) return exact;
    if (depth > 4) return std::nullopt;
    return Nearest(ch, depth);
  }

  Code Nearest(UChar32 ch, int depth = 0) const {
    const std::string name = NameOf(ch);
    constexpr std::string_view kBox = "BOX DRAWINGS ";
    if (name.rfind(kBox, 0) == 0) return BoxPiece(std::string_view(name).substr(kBox.size()));
    if (const Code block = BlockElement(name)) return block;
    if (u_charType(ch) == U_SPACE_SEPARATOR) return Contains(name, "NO-BREAK") ? 255 : ' ';
    // A character that is another in a different size or style ("＂" is
    // '"') is that one; then the name: "DOUBLE PRIME" is a double quote,
    // though it decomposes into two primes; then the decomposition, before
    // a letter's name: "Ǻ" is nearer "Å" than "A".
    if (const Code same = CompatibleForm(ch)) return same;
    if (const Code named = ByName(ch, name)) return named;
    if (const Code decomposed = Decomposed(ch, depth)) return decomposed;
    return LatinLetter(Words(name));
  }

 private:
  // The code of the one character the compatibility decomposition gives,
  // when it has one of its own.
  Code CompatibleForm(UChar32 ch) const {
    const std::u32string d = Normalized(nfkd_, std::u32string(1, static_cast<char32_t>(ch)));
    if (d.size() != 1 || d[0] == static_cast<char32_t>(ch)) return std::nullopt;
    return tg::cp437::FromUnicode(d[0]);
  }

  // The compatibility decomposition: "Ａ" is "A", "①" is "1", "ǖ" is "u"
  // with two marks, "…" is "...". The longest start of it that composes to
  // one character of the code page is taken ("Ǻ" gives "Å"), or else its
  // first character, but only where the rest is marks or more of the same
  // (so "™" does not become "T").
  Code Decomposed(UChar32 ch, int depth) const {
    const std::u32string d = Normalized(nfkd_, std::u32string(1, static_cast<char32_t>(ch)));
    if (d.empty() || (d.size() == 1 && d[0] == static_cast<char32_t>(ch))) return std::nullopt;
    if (d[0] == U' ') return std::nullopt;  // a spacing accent: a mark on nothing
    bool restIsMarks = true, restIsSame = true;
    for (std::size_t i = 1; i < d.size(); ++i) {
      const auto mark = static_cast<UChar32>(d[i]);
      // An overlay (the stroke of "≠") changes the meaning, not just the look.
      constexpr std::uint8_t kOverlay = 1;
      restIsMarks = restIsMarks && (U_GET_GC_MASK(mark) & U_GC_M_MASK) != 0 &&
                    u_getCombiningClass(mark) != kOverlay;
      restIsSame = restIsSame && d[i] == d[0];
    }
    // "…" is "..." and nearest to ".", but "Ⅱ" is no "I".
    const auto category = static_cast<int8_t>(u_charType(ch));
    restIsSame = restIsSame && (IsPunctuation(category) || IsSymbol(category));
    if (!restIsMarks && !restIsSame) return std::nullopt;
    for (std::size_t length = d.size(); length > 1; --length) {
      const std::u32string composed = Normalized(nfc_, d.substr(0, length));
      if (composed.size() != 1) continue;
      if (const Code code = tg::cp437::FromUnicode(composed[0])) return code;
    }
    return Resolve(static_cast<UChar32>(d[0]), depth + 1);
  }

  const UNormalizer2* nfc_;
  const UNormalizer2* nfkd_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_nearest_shapes OUT\n");
    return 2;
  }
  const Rules rules;
  std::ostringstream table;
  int entries = 0;
  for (UChar32 ch = 0xA0; ch <= 0x10FFFF; ++ch) {
    const int8_t category = u_charType(ch);
    if (category == U_UNASSIGNED || category == U_SURROGATE || category == U_PRIVATE_USE_CHAR ||
        category == U_CONTROL_CHAR) {
      continue;
    }
    if (tg::cp437::FromUnicode(static_cast<char32_t>(ch))) continue;
    const Code code = rules.Nearest(ch);
    if (!code) continue;
    char line[64];
    std::snprintf(line, sizeof line, "    {0x%04X, %d},  // ", static_cast<unsigned>(ch), *code);
    table << line << NameOf(ch) << "\n";
    ++entries;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << "// Made by make_nearest_shapes from the Unicode data of ICU " U_ICU_VERSION " (Unicode "
      << U_UNICODE_VERSION << "); do not edit.\n"
      << "// " << entries << " characters, by code point: {character, code}.\n"
      << table.str();
  out.close();
  u_cleanup();
  if (!out) {
    std::fprintf(stderr, "make_nearest_shapes: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
