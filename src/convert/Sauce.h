#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tg {

// The 128-byte SAUCE record that ends a piece of ANSI art and tells viewers
// and bulletin boards what it is. Texts are code page 437, cut to their
// field and padded with blanks (the font name with bytes 0); numbers are
// little-endian.
struct SauceRecord {
  std::string title;           // 35 characters
  std::string author;          // 20
  std::string group;           // 20
  std::string date;            // 8: CCYYMMDD
  std::uint32_t fileSize = 0;  // the bytes before the end-of-file byte 26
  std::uint8_t dataType = 1;   // 1: character
  std::uint8_t fileType = 0;   // for characters: 0 ASCII, 1 ANSi
  std::uint16_t width = 0;     // TInfo1: columns
  std::uint16_t height = 0;    // TInfo2: rows
  std::uint8_t comments = 0;   // lines of the comment block before the record
  std::uint8_t flags = 0;      // TFlags (ANSiFlags): 0 leaves spacing and aspect to the viewer
  std::string fontName;        // TInfoS, 22
};

inline constexpr std::size_t kSauceSize = 128;
inline constexpr std::size_t kSauceTitleSize = 35;
inline constexpr std::size_t kSauceAuthorSize = 20;
inline constexpr std::size_t kSauceGroupSize = 20;

// "SAUCE00", the fields in their order, and no comment block.
std::string FormatSauceRecord(const SauceRecord& sauce);

// The SAUCE record that ends `file`, when its last 128 bytes are one, with
// the title, author, group, date and font name without the blanks and bytes
// 0 that pad them; and where the art before it ends: before the comment
// block ("COMNT" and 64 bytes a line) when the record names one and it is
// there, else before the record.
struct FoundSauce {
  SauceRecord record;
  std::size_t artEnd = 0;
};
std::optional<FoundSauce> FindSauceRecord(std::string_view file);

// A text for a SAUCE field, from UTF-8: each character as the code page 437
// code whose glyph it is or comes nearest (cp437::NearestCode), cut to
// `size` characters.
struct SauceText {
  std::string text;                 // code page 437
  bool cut = false;                 // there were more than `size` characters
  std::optional<char32_t> unshown;  // the first character no code shows
  bool invalid = false;             // the bytes are not UTF-8
};
SauceText ToSauceText(std::string_view utf8, std::size_t size);

}  // namespace tg
