#include "convert/Utf8Export.h"

#include <cstdint>
#include <string_view>

#include "screenkit/Cp437.h"

namespace tg {
namespace {

// The row without the codes at its end that show as a blank.
std::string_view Trimmed(std::string_view row) {
  const std::size_t end = row.find_last_not_of(std::string_view(" \0", 2));
  return end == std::string_view::npos ? std::string_view() : row.substr(0, end + 1);
}

}  // namespace

std::string FormatUtf8Text(const ScreenRowsText& rows, bool trim) {
  std::size_t lines = rows.size();
  if (trim) {
    while (lines > 0 && Trimmed(rows[lines - 1]).empty()) --lines;
  }
  std::string text;
  for (std::size_t i = 0; i < lines; ++i) {
    for (const char c : trim ? Trimmed(rows[i]) : std::string_view(rows[i])) {
      cp437::AppendUtf8(static_cast<std::uint8_t>(c), text);
    }
    text.push_back('\n');
  }
  return text;
}

}  // namespace tg
