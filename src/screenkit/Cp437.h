#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tg::cp437 {

// The Unicode character that shows code page 437 code `code` as its glyph.
// Codes 0 to 31 and 127 are glyphs too (smileys, card suits, arrows, ...).
char32_t ToUnicode(std::uint8_t code);

// The code page 437 code whose own glyph is `ch`, if it has one: exactly the
// reverse of ToUnicode (a blank is always 32, never 0), so that a code and
// its glyph name each other one to one.
std::optional<std::uint8_t> FromGlyph(char32_t ch);

// The code page 437 code whose glyph is `ch` (FromGlyph), and also the second code point
// that fonts and other character tables use for the same shape:
//   U+25B6 ▶ and U+25C0 ◀ for 16 ► and 17 ◄;   U+25AA ▪ for 254 ■;
//   U+03B2 β for 225 ß;   U+03BC μ for 230 µ;   U+2211 ∑ for 228 Σ;
//   U+2126 Ω for 234 Ω;   U+03D5 ϕ for 237 φ;   U+2208 ∈ for 238 ε;
//   the halfwidth forms U+FFE8 to U+FFEE for 179 │, the arrows 24 to 27,
//   254 ■ and 9 ○.
// Heavy, rounded or dashed box lines are other shapes and have no code.
std::optional<std::uint8_t> FromUnicode(char32_t ch);

// Appends the UTF-8 form of the glyph of `code` to `out`.
void AppendUtf8(std::uint8_t code, std::string& out);

// Appends the UTF-8 form of `cp`, a character of the Basic Multilingual
// Plane (where every glyph is), to `out`.
void AppendCodePoint(char32_t cp, std::string& out);

}  // namespace tg::cp437
