#pragma once

#include <cstdint>
#include <optional>

namespace tg::cp437 {

// The code page 437 code for the character `ch`: the code whose glyph it is
// (FromUnicode), or else the code whose glyph is nearest in shape, or
// nothing where no code comes near (a snowman, a letter of another script).
// The nearest shapes come from rules over the Unicode names, categories and
// decompositions (screenkit/generator/MakeNearestShapes.cpp):
// - a box-drawing character becomes the piece that reaches the same sides of
//   its cell; heavy lines become double, light, rounded and dashed ones
//   single, so that a box drawn in one style stays joined in one style (a
//   line whose two halves differ takes the heavier; a half line the whole);
// - block elements the half or full block they fill most, quadrants too;
// - curly quotes and primes ' and ", hyphens and dashes -, other spaces the
//   blank, arrows and pointing triangles the arrow or triangle pointing the
//   same way, bullets •, circles ○ or •, squares ■, diamonds ♦, stars *;
// - fullwidth forms, styled and circled letters and digits, and letters
//   with accents that the code page lacks their plain letter (or the
//   accented one it has: "Ǻ" is "Å").
std::optional<std::uint8_t> NearestCode(char32_t ch);

// Only the nearest shape, for a character that has no code of its own.
std::optional<std::uint8_t> NearestShape(char32_t ch);

}  // namespace tg::cp437
