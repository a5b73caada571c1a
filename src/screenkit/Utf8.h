#pragma once

#include <cstdint>
#include <optional>

// The shape of UTF-8, for the decoders that take it a byte at a time.
namespace tg::utf8 {

// What the first byte of a character says: how many continuation bytes
// follow, the bits of the code point it carries, and the least code point
// that needs that many bytes (anything less is an overlong form).
struct Lead {
  int continuation = 0;
  char32_t bits = 0;
  char32_t least = 0;
};

// The lead of a character of two to four bytes, or nothing for a byte that
// never starts one (a continuation byte, C0, C1, F5 to FF). The bytes below
// 0x80 are characters by themselves and no lead either.
constexpr std::optional<Lead> LeadOf(std::uint8_t byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return Lead{1, byte & 0x1Fu, 0x80};
  if (byte >= 0xE0 && byte <= 0xEF) return Lead{2, byte & 0x0Fu, 0x800};
  if (byte >= 0xF0 && byte <= 0xF4) return Lead{3, byte & 0x07u, 0x10000};
  return std::nullopt;
}

constexpr bool IsContinuation(std::uint8_t byte) {
  return (byte & 0xC0) == 0x80;
}

// Adds a continuation byte's bits to a code point under way.
constexpr char32_t Continue(char32_t codepoint, std::uint8_t byte) {
  return (codepoint << 6) | (byte & 0x3Fu);
}

// Whether a code point decoded after a lead that allows `least` on is a
// character: not an overlong form, not a surrogate, not past U+10FFFF.
constexpr bool IsCharacter(char32_t codepoint, char32_t least) {
  const bool surrogate = codepoint >= 0xD800 && codepoint <= 0xDFFF;
  return codepoint >= least && codepoint <= 0x10FFFF && !surrogate;
}

}  // namespace tg::utf8
