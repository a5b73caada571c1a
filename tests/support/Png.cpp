/*
 * Decodes PNG bytes with libpng's simplified API into packed 8-bit RGB, then measures how much of
 * a character cell is lit.
 */
#include "support/Png.h"

#include <png.h>

namespace tg::test {

bool DecodedPng::Lit(unsigned x, unsigned y) const {
  // Pixel (x, y) starts at byte (y * width + x) * 3. With width 640, pixel (2, 1) starts at 1926.
  const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
  return rgb[at] != 0 || rgb[at + 1] != 0 || rgb[at + 2] != 0;
}

double DecodedPng::LitShare(unsigned col, unsigned row, unsigned cellWidth,
                            unsigned cellHeight) const {
  unsigned lit = 0;
  for (unsigned y = row * cellHeight; y < (row + 1) * cellHeight; ++y) {
    for (unsigned x = col * cellWidth; x < (col + 1) * cellWidth; ++x) lit += Lit(x, y) ? 1 : 0;
  }
  // A value from 0 to 1. An 8 by 16 cell with 32 lit pixels gives 0.25.
  return static_cast<double>(lit) / (cellWidth * cellHeight);
}

DecodedPng DecodePng(const std::string& bytes) {
  DecodedPng png;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // On failure, error holds libpng's message and ok stays false.
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    png.error = image.message;
    return png;
  }
  // The format is set after the header is read, so the buffer size and finish_read both use three
  // bytes a pixel.
  image.format = PNG_FORMAT_RGB;
  png.rgb.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows are packed with no padding.
  if (png_image_finish_read(&image, nullptr, png.rgb.data(), 0, nullptr) == 0) {
    png.error = image.message;
    png_image_free(&image);
    return png;
  }
  png.width = image.width;
  png.height = image.height;
  png.ok = true;
  return png;
}

}  // namespace tg::test
