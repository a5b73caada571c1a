/*
 * Builds test names from text. Letters and digits stay as they are; other characters become words
 * from kSpelt, or X and two hex digits; the pieces are joined by underscores.
 */
#include "support/Cases.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <utility>

namespace tg::test {

std::string NameOfText(std::string_view text) {
  static constexpr std::array<std::pair<char, const char*>, 11> kSpelt = {{
      {' ', "Blank"},
      {'\t', "Tab"},
      {'\n', "LineFeed"},
      {'"', "Quote"},
      {',', "Comma"},
      {'.', "Dot"},
      {'-', "Minus"},
      {'+', "Plus"},
      {'_', "Underscore"},
      {'^', "Caret"},
      {'/', "Slash"},
  }};
  if (text.empty()) return "Empty";
  std::string name;
  bool inWord = false;  // the last thing added was letters or digits
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      // An underscore starts a new run of letters only after a spelt word, so "a, b" gives
      // a_Comma_Blank_b.
      if (!name.empty() && !inWord) name += '_';
      name += c;
      inWord = true;
      continue;
    }
    std::string spelt;
    for (const auto& [ch, word] : kSpelt) {
      if (ch == c) spelt = word;
    }
    if (spelt.empty()) {
      char hex[8];
      // A character not in kSpelt, such as '!', becomes "X21".
      std::snprintf(hex, sizeof hex, "X%02X", static_cast<unsigned char>(c));
      spelt = hex;
    }
    if (!name.empty()) name += '_';
    name += spelt;
    inWord = false;
  }
  return name;
}

}  // namespace tg::test
