#pragma once

#include <cstdint>
#include <optional>

namespace tg::utf8 {

// What the first byte of a UTF-8 character of two to four bytes says: how
// many continuation bytes follow, its own bits of the code point, and the
// least code point that length may carry (a smaller one is overlong and no
// character). Nothing for a byte that cannot start such a character (ASCII,
// a continuation byte, or one that never appears in UTF-8).
struct Lead {
  int following;
  char32_t bits;
  char32_t least;
};

inline std::optional<Lead> ReadLead(std::uint8_t byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return Lead{1, byte & 0x1Fu, 0x80};
  if (byte >= 0xE0 && byte <= 0xEF) return Lead{2, byte & 0x0Fu, 0x800};
  if (byte >= 0xF0 && byte <= 0xF4) return Lead{3, byte & 0x07u, 0x10000};
  return std::nullopt;
}

// Whether `cp`, made of `lead` and its continuation bytes, is a character:
// not overlong, within Unicode, not a surrogate.
inline bool IsCharacter(char32_t cp, const Lead& lead) {
  return cp >= lead.least && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

}  // namespace tg::utf8
