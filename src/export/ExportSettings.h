#pragma once

#include <cstdint>
#include <string>

namespace tg {

enum class ExportKind : std::uint8_t {
  kProgram,  // source lines of a program that prints the screen
  kBbs,      // a bulletin-board screen: the rows without trailing blanks
};

// The answers of one export run. Every run starts from these values.
struct ExportSettings {
  ExportKind kind = ExportKind::kProgram;
  bool numbered = false;
  std::int16_t lineNumber = 0;  // the first row's number; grows by `increment`
  std::int16_t increment = 0;
  bool rightTrim = true;
  std::string openingText;  // its first "^" becomes the row's number
  std::string closingText;  // likewise
  std::int16_t offset = 0;  // added to the row (1 to 24) for the "^"
  bool quoted = false;
};

}  // namespace tg
