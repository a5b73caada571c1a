/*
 * Writes and reads the 128-byte SAUCE record and turns UTF-8 into code page 437 field text.
 * FormatSauceRecord appends each field at its fixed width, which adds up to
 * 7+35+20+20+8+4+1+1+2+2+2+2+1+1+22 = 128 bytes. FindSauceRecord reads the same offsets back from
 * a file's last 128 bytes and finds where the art ends, stepping over a COMNT block when one is
 * there. ToSauceText decodes UTF-8 by hand with screenkit's utf8 helpers and maps each character
 * through cp437::NearestCode.
 */
#include "convert/Sauce.h"

#include <algorithm>

#include "screenkit/NearestShape.h"
#include "screenkit/Utf8.h"

namespace tg {
namespace {

constexpr std::string_view kSauceId = "SAUCE00";
constexpr std::string_view kCommentId = "COMNT";
constexpr std::size_t kCommentLineSize = 64;

// Counts bytes, not characters, since field text is already one byte per code. For example, "Ann"
// at width 20 becomes "Ann" followed by 17 pad bytes, and longer text is cut.
void AppendText(std::string& out, std::string_view text, std::size_t width, char pad) {
  text = text.substr(0, std::min(text.size(), width));
  out.append(text);
  out.append(width - text.size(), pad);
}

// Low byte first: 0x1234 in two bytes is written as 34 12.
void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Walks from the highest byte down, multiplying by 256 each time, so the bytes 34 12 read back as
// 0x12 × 256 + 0x34 = 0x1234.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value * 256 + static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// A field's text without the blanks and bytes 0 that pad it.
std::string Field(std::string_view record, std::size_t at, std::size_t size) {
  std::string_view text = record.substr(at, size);
  // The explicit length 2 is needed so that byte 0 is among the pad characters; as a plain C
  // string " \0" would end at the NUL. A field of nothing but padding finds npos and yields empty
  // text.
  const std::size_t end = text.find_last_not_of(std::string_view(" \0", 2));
  return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

}  // namespace

std::string FormatSauceRecord(const SauceRecord& sauce) {
  std::string out(kSauceId);
  AppendText(out, sauce.title, kSauceTitleSize, ' ');
  AppendText(out, sauce.author, kSauceAuthorSize, ' ');
  AppendText(out, sauce.group, kSauceGroupSize, ' ');
  AppendText(out, sauce.date, 8, ' ');
  AppendLittleEndian(out, sauce.fileSize, 4);
  out.push_back(static_cast<char>(sauce.dataType));
  out.push_back(static_cast<char>(sauce.fileType));
  AppendLittleEndian(out, sauce.width, 2);
  AppendLittleEndian(out, sauce.height, 2);
  AppendLittleEndian(out, 0, 2);  // TInfo3
  AppendLittleEndian(out, 0, 2);  // TInfo4
  // The comment count is always written as 0, whatever `sauce.comments` holds.
  out.push_back(0);               // no comment lines
  out.push_back(static_cast<char>(sauce.flags));
  AppendText(out, sauce.fontName, 22, '\0');
  return out;
}

std::optional<FoundSauce> FindSauceRecord(std::string_view file) {
  if (file.size() < kSauceSize) return std::nullopt;
  const std::size_t at = file.size() - kSauceSize;
  const std::string_view record = file.substr(at);
  if (record.substr(0, kSauceId.size()) != kSauceId) return std::nullopt;
  FoundSauce found;
  SauceRecord& sauce = found.record;
  // Offsets follow FormatSauceRecord's layout: the id takes 0–6, and TInfo3 and TInfo4 at 100–103
  // are not read.
  sauce.title = Field(record, 7, kSauceTitleSize);
  sauce.author = Field(record, 42, kSauceAuthorSize);
  sauce.group = Field(record, 62, kSauceGroupSize);
  sauce.date = Field(record, 82, 8);
  sauce.fileSize = LittleEndian(record, 90, 4);
  sauce.dataType = static_cast<std::uint8_t>(record[94]);
  sauce.fileType = static_cast<std::uint8_t>(record[95]);
  sauce.width = static_cast<std::uint16_t>(LittleEndian(record, 96, 2));
  sauce.height = static_cast<std::uint16_t>(LittleEndian(record, 98, 2));
  sauce.comments = static_cast<std::uint8_t>(record[104]);
  sauce.flags = static_cast<std::uint8_t>(record[105]);
  sauce.fontName = Field(record, 106, 22);
  found.artEnd = at;
  // The block is "COMNT" plus 64 bytes a line, so two comment lines take 5 + 128 = 133 bytes
  // before the record. It is only skipped when it fits in the file and starts with the id;
  // otherwise the art ends at the record.
  const std::size_t block = kCommentId.size() + kCommentLineSize * sauce.comments;
  if (sauce.comments > 0 && block <= at &&
      file.substr(at - block, kCommentId.size()) == kCommentId) {
    found.artEnd = at - block;
  }
  return found;
}

SauceText ToSauceText(std::string_view utf8, std::size_t size) {
  SauceText out;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<std::uint8_t>(utf8[i++]);
    char32_t ch = lead;
    if (lead >= 0x80) {
      const std::optional<utf8::Lead> start = utf8::LeadOf(lead);
      // A lead byte that the helpers reject, or a sequence cut off by the end of the input, marks
      // the text invalid. What was converted so far is returned with it.
      if (!start || i + static_cast<std::size_t>(start->continuation) > utf8.size()) {
        out.invalid = true;
        return out;
      }
      ch = start->bits;
      for (int k = 0; k < start->continuation; ++k) {
        const auto byte = static_cast<std::uint8_t>(utf8[i++]);
        if (!utf8::IsContinuation(byte)) {
          out.invalid = true;
          return out;
        }
        ch = utf8::Continue(ch, byte);
      }
      // The decoded value must pass utf8::IsCharacter for this lead's `least`.
      if (!utf8::IsCharacter(ch, start->least)) {
        out.invalid = true;
        return out;
      }
    }
    const std::optional<std::uint8_t> code = cp437::NearestCode(ch);
    // Characters with no code, or with a code below 32, are skipped. Only the first of them is
    // kept in `unshown`.
    if (!code || *code < 32) {
      if (!out.unshown) out.unshown = ch;
      continue;
    }
    // Counting goes on past `size` so that `cut` is set whenever a shown character had to be left
    // out.
    if (characters++ < size) {
      out.text.push_back(static_cast<char>(*code));
    } else {
      out.cut = true;
    }
  }
  return out;
}

}  // namespace tg
