#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "convert/Sauce.h"
#include "files/ScreenFile.h"

namespace tg {

// A code that ANSI viewers act on rather than show, and what was written in
// its place.
struct AnsSubstitution {
  int row = 0;     // 1 to 24
  int column = 0;  // 1 to 80
  std::uint8_t code = 0;
  std::uint8_t written = 0;
  bool operator==(const AnsSubstitution&) const = default;
};

struct AnsFile {
  std::string bytes;
  std::vector<AnsSubstitution> substituted;  // in row order
};

// The code written in place of `code` in ANSI art: itself, unless viewers act
// on it instead of showing its glyph. Code 0 becomes 32, which shows the same
// blank. The codes viewers act on, 9 (tab), 10 (line feed), 13 (carriage
// return), 26 (end of file) and 27 (escape), become the code of the nearest
// shape that keeps the meaning: 9 as 111 (o), 10 as 8, 13 as 14 (the double
// note), 26 as 175 and 27 as 174 (the guillemets pointing the same way).
// Every other code, control codes 1 to 31 and 127 included, stays itself:
// viewers show them as their glyphs.
std::uint8_t AnsCode(std::uint8_t code);

// The screen as ANSI art: code page 437 bytes as AnsCode gives them, byte 26,
// and a SAUCE record: the title, author, group and date of `about`, and the
// rest as the art is (character data, ASCII, 80 columns, 24 rows, the font
// "IBM VGA"). Rows 1 to 23 lose their trailing blanks and end with CR LF,
// except a row that fills all 80 columns: a viewer goes on to the next line
// by itself after the 80th column, and a CR LF there would add an empty
// line. Row 24 is written whole, blanks included and with no line end, so
// that viewers make the picture 24 rows high. No escape sequence is
// written: the screen has a single colour.
AnsFile FormatAnsFile(const ScreenRowsText& rows, const SauceRecord& about);

}  // namespace tg
