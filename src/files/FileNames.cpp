#include "files/FileNames.h"

#include <cstdint>

#include "terminal/Cp437.h"

namespace tg {
namespace {

constexpr char32_t kNotUtf8 = 0xFFFD;

// The next character of UTF-8 text `text`, taken off its front; kNotUtf8
// for a byte that does not start a well-formed character (it alone is taken).
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text[0]);
  int length = 0;
  char32_t cp = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    length = 1;
    cp = lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
    least = 0x10000;
  }
  if (length == 0 || text.size() < static_cast<std::size_t>(length)) {
    text.remove_prefix(1);
    return kNotUtf8;
  }
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[i]);
    if ((next & 0xC0) != 0x80) {
      text.remove_prefix(1);
      return kNotUtf8;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    text.remove_prefix(1);
    return kNotUtf8;
  }
  text.remove_prefix(static_cast<std::size_t>(length));
  return cp;
}

// The code page 437 form of each character of `path`, `missing` for those
// that have none (when `missing` is 0, the first such ends the conversion).
std::optional<std::string> ToCodePage(std::string_view path, char missing) {
  std::string name;
  while (!path.empty()) {
    const char32_t cp = TakeCharacter(path);
    const auto code = cp == kNotUtf8 ? std::nullopt : cp437::FromUnicode(cp);
    if (!code && missing == 0) return std::nullopt;
    name.push_back(code ? static_cast<char>(*code) : missing);
  }
  return name;
}

}  // namespace

std::string SystemName(std::string_view name) {
  std::string path;
  for (const char c : name) cp437::AppendUtf8(static_cast<std::uint8_t>(c), path);
  return path;
}

std::optional<std::string> EditorName(std::string_view path) {
  return ToCodePage(path, 0);
}

std::string ShownName(std::string_view path) {
  return *ToCodePage(path, '?');
}

}  // namespace tg
