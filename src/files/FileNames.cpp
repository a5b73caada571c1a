#include "files/FileNames.h"

#include <cstdint>

#include "screenkit/Cp437.h"
#include "screenkit/Utf8.h"

namespace tg {
namespace {

constexpr char32_t kNotUtf8 = 0xFFFD;

// The next character of UTF-8 text `text`, taken off its front; kNotUtf8
// for a byte that does not start a well-formed character (it alone is taken).
char32_t TakeCharacter(std::string_view& text) {
  const auto first = static_cast<std::uint8_t>(text[0]);
  const auto lead = utf8::LeadOf(first);
  const std::size_t length = lead ? 1 + static_cast<std::size_t>(lead->continuation) : 1;
  char32_t cp = lead ? lead->bits : first;
  bool whole = (lead || first < 0x80) && text.size() >= length;
  for (std::size_t i = 1; whole && i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[i]);
    whole = utf8::IsContinuation(next);
    cp = utf8::Continue(cp, next);
  }
  if (!whole || (lead && !utf8::IsCharacter(cp, lead->least))) {
    text.remove_prefix(1);
    return kNotUtf8;
  }
  text.remove_prefix(length);
  return cp;
}

// The code page 437 form of each character of `path`, `missing` for those
// that have none (when `missing` is 0, the first such ends the conversion).
std::optional<std::string> ToCodePage(std::string_view path, char missing) {
  std::string name;
  while (!path.empty()) {
    const char32_t cp = TakeCharacter(path);
    const auto code = cp == kNotUtf8 ? std::nullopt : cp437::FromGlyph(cp);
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
