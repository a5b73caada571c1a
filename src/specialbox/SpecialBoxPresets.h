#pragma once

#include <array>
#include <cstdint>

namespace tg {

// One ready-made special box style, by character code.
struct BoxStyle {
  std::uint8_t ul, ur, ll, lr, hs, vs;
};

// Styles 1 to 8 of the Special Box Selection screen (index 0 unused). Style 1
// has its sides crossed: the vertical double line along the top and bottom,
// the horizontal one down the sides.
// clang-format off
inline constexpr std::array<BoxStyle, 9> kBoxPresets = {{
    {},
    {201, 187, 200, 188, 186, 205},
    {213, 184, 212, 190, 205, 179},
    {214, 183, 211, 189, 196, 186},
    {219, 219, 219, 219, 219, 219},
    {176, 176, 176, 176, 176, 176},
    {178, 178, 178, 178, 178, 178},
    {206, 206, 206, 206, 205, 186},
    {197, 197, 197, 197, 196, 179},
}};
// clang-format on

}  // namespace tg
