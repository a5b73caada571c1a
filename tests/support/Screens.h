#pragma once

#include <initializer_list>
#include <string>

// What tests compare screens and rows with.
namespace tg::test {

// Row 25 in the main mode with text input.
inline const std::string kMainModeLabels =
    "1Help   2File   3AltBox 4Prog   5Xing   6Draw   7Redraw 8GRPH   9Init   10Exit  ";

// A string of code page 437 codes.
inline std::string Codes(std::initializer_list<int> codes) {
  std::string out;
  for (int c : codes) out += static_cast<char>(c);
  return out;
}

inline std::string One(int code) {
  return std::string(1, static_cast<char>(code));
}

}  // namespace tg::test
