/*
 * Builds an OSC 52 clipboard request by base64-encoding the text and placing it between a fixed
 * prefix and BEL.
 */
#include "terminal/ClipboardSequence.h"

#include <cstdint>

namespace tg {

std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      group = group << 8 | (k < n ? static_cast<std::uint8_t>(bytes[i + k]) : 0u);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      // Output digit k exists only for k ≤ n: a final group of two bytes gives three digits and
      // one '=', a single byte gives two digits and '=='.
      out.push_back(k <= n ? kDigits[(group >> (18 - 6 * k)) & 0x3F] : '=');
    }
  }
  return out;
}

std::string ClipboardSequence(std::string_view text) {
  return "\x1b]52;c;" + Base64(text) + "\x07";
}

}  // namespace tg
