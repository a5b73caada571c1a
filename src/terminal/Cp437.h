#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tg::cp437 {

// The Unicode character that shows code page 437 code `code` as its glyph.
// Codes 0 to 31 and 127 are glyphs too (smileys, card suits, arrows, ...).
char32_t ToUnicode(std::uint8_t code);

// The code page 437 code whose glyph is `ch`, if it has one.
std::optional<std::uint8_t> FromUnicode(char32_t ch);

// Appends the UTF-8 form of the glyph of `code` to `out`.
void AppendUtf8(std::uint8_t code, std::string& out);

// Appends the UTF-8 form of `cp`, a character of the Basic Multilingual
// Plane (where every glyph is), to `out`.
void AppendCodePoint(char32_t cp, std::string& out);

}  // namespace tg::cp437
