/*
 * Finds a character's nearest-shape code by binary search in a table sorted by character.
 * NearestCode asks FromUnicode first and falls back to that table, so a code's own glyph or
 * alternate code point wins over any shape rule.
 */
#include "screenkit/NearestShape.h"

#include <algorithm>
#include <iterator>

#include "screenkit/Cp437.h"

namespace tg::cp437 {
namespace {

struct Shape {
  char32_t ch;
  std::uint8_t code;
};

// Made at build time from the Unicode data, sorted by character.
constexpr Shape kShapes[] = {
#include "NearestShapeTable.inc"
};

}  // namespace

std::optional<std::uint8_t> NearestShape(char32_t ch) {
  // lower_bound gives the first entry whose character is not below `ch`; it depends on the table
  // staying sorted.
  const auto it = std::lower_bound(std::begin(kShapes), std::end(kShapes), ch,
                                   [](const Shape& shape, char32_t c) { return shape.ch < c; });
  // Past the end, or landing on a larger character, means `ch` is not in the table.
  if (it == std::end(kShapes) || it->ch != ch) return std::nullopt;
  return it->code;
}

std::optional<std::uint8_t> NearestCode(char32_t ch) {
  if (const std::optional<std::uint8_t> exact = FromUnicode(ch)) return exact;
  return NearestShape(ch);
}

}  // namespace tg::cp437
