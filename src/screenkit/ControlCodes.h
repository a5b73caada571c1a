#pragma once

#include <cstdint>

// The ASCII control codes the readers and the keyboard act on, by name. In a
// document each is also a code page 437 glyph like any other code.
namespace tg::ascii {

inline constexpr std::uint8_t kBel = 0x07;
inline constexpr std::uint8_t kBackspace = 0x08;
inline constexpr std::uint8_t kTab = 0x09;
inline constexpr std::uint8_t kLineFeed = 0x0A;
inline constexpr std::uint8_t kReturn = 0x0D;  // also what the Enter key types
inline constexpr std::uint8_t kEndOfFile = 0x1A;
inline constexpr std::uint8_t kEsc = 0x1B;
inline constexpr std::uint8_t kBlank = 0x20;
inline constexpr std::uint8_t kDelete = 0x7F;

}  // namespace tg::ascii
