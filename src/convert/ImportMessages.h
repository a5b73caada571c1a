#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "convert/UnicodeData.h"
#include "convert/Utf8Import.h"

namespace tg {

// The lines an import says on standard error, each without its line end.

// One line for each character that did not come in as itself, in the order
// first met: where it first stood, its glyph, code points and names, how
// often it occurred and what it became:
//   "art.txt:3:5: ━ U+2501 BOX DRAWINGS HEAVY HORIZONTAL, 12 times: drawn as ═ (205)"
// With `strict` the one character that stopped the import, and that nothing
// was written.
std::vector<std::string> DescribeNotes(std::string_view file,
                                       const std::vector<CharacterNote>& notes,
                                       const UnicodeData& unicode, bool strict);

// At most two lines, each starting "tessellographer: FILE: ": the lines (or
// rows, as `unit` says) below the 24 taken that hold something, and the
// columns right of the 80 taken, with the lines where something stands
// there.
std::vector<std::string> DescribeLeftOut(std::string_view file, const LeftOut& leftOut,
                                         std::string_view unit, TextPosition from);

// "3, 7 to 9 and 12": a sorted list of numbers as runs.
std::string NumberRuns(const std::vector<int>& numbers);

}  // namespace tg
