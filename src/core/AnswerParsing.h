#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tg {

// How a typed answer is taken as one text item: blanks, tabs and line feeds
// before it are skipped; an item that starts with a double quote runs to the
// next double quote (or the end of the line); otherwise it runs to the first
// comma, without its trailing blanks. A comma followed by more text (other
// than blanks) makes the answer unreadable: nothing is returned.
std::optional<std::string> ParseTextItem(std::string_view line);

// How a typed answer is taken as a whole number from -32768 to 32767. Blanks
// around it are ignored and an empty answer is 0. A number with a fraction is
// rounded to the nearest whole number, a half going to the even neighbour
// (2.5 gives 2, 3.5 gives 4). Anything else, a number out of range after
// rounding, or a comma followed by more text, is unreadable: nothing is
// returned.
std::optional<std::int16_t> ParseWholeNumber(std::string_view line);

}  // namespace tg
