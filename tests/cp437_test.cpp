/*
 * Checks the cp437 ToUnicode and FromUnicode pair against the C library's iconv IBM437 converter
 * and against each other. SystemGlyph opens a new converter for each call, and the comparison test
 * is skipped where the converter is missing.
 */
#include "screenkit/Cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <optional>
#include <set>

namespace tg {
namespace {

// The character the C library's own code page 437 converter gives `code`.
std::optional<char32_t> SystemGlyph(std::uint8_t code) {
  // UTF-32LE puts one character into exactly four bytes. Any failure, or output of another length,
  // counts as no glyph.
  const iconv_t cd = iconv_open("UTF-32LE", "IBM437");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  char in = static_cast<char>(code);
  unsigned char out[4] = {};
  char* inPtr = &in;
  char* outPtr = reinterpret_cast<char*>(out);
  std::size_t inLeft = 1, outLeft = sizeof out;
  const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1) || outLeft != 0) return std::nullopt;
  // The little-endian bytes are assembled lowest first.
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

TEST(Cp437, PrintableCodesShowTheGlyphsOfTheSystemsCodePage437) {
  if (!SystemGlyph('A')) GTEST_SKIP() << "the C library has no IBM437 converter";
  for (int code = 32; code < 256; ++code) {
    // Code 127 is skipped because the converter gives a control code there while ToUnicode gives a
    // glyph.
    if (code == 127) continue;  // a glyph here, a control code to the converter
    const auto c = static_cast<std::uint8_t>(code);
    EXPECT_EQ(cp437::ToUnicode(c), SystemGlyph(c)) << "code " << code;
  }
}

TEST(Cp437, EveryCodeButZeroHasAGlyphOfItsOwnThatTypesItBack) {
  std::set<char32_t> seen;
  for (int code = 1; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    const char32_t glyph = cp437::ToUnicode(c);
    // Codes 1 to 255 must each map to a distinct printable character that maps back to the same
    // code. Code 0 shares the blank with code 32, and the blank maps back to 32.
    EXPECT_GE(glyph, U' ') << "code " << code << " would be sent as a control";
    EXPECT_NE(glyph, U'\x7f') << "code " << code;
    EXPECT_TRUE(seen.insert(glyph).second) << "code " << code << " shares its glyph";
    EXPECT_EQ(cp437::FromUnicode(glyph), c) << "code " << code;
  }
  EXPECT_EQ(cp437::ToUnicode(0), U' ') << "code 0 shows as a blank";
  EXPECT_EQ(cp437::FromUnicode(U' '), 32) << "a typed blank is 32, not 0";
}

}  // namespace
}  // namespace tg
