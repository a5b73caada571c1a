#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tg::test {

// A PNG file decoded by libpng into RGB pixels, row by row.
struct DecodedPng {
  bool ok = false;
  std::string error;
  unsigned width = 0;
  unsigned height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes a pixel

  // Whether the pixel is lit, that is, not black.
  bool Lit(unsigned x, unsigned y) const;
  // The share of lit pixels in the cell at column `col` and row `row` (both
  // from 0) of cells `cellWidth` by `cellHeight` pixels.
  double LitShare(unsigned col, unsigned row, unsigned cellWidth, unsigned cellHeight) const;
};

DecodedPng DecodePng(const std::string& bytes);

}  // namespace tg::test
