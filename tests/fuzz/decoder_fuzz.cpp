// The terminal input decoder on arbitrary bytes in arbitrary chunks: every
// key it emits is well formed, the chunking never changes the keys, and input
// without escape sequences gives the keys of a plain reading of its text.

#include <cstdint>
#include <string_view>
#include <vector>

#include "screenkit/Cp437.h"
#include "support/FuzzInput.h"
#include "terminal/KeyDecoder.h"
#include "terminal/PcKeys.h"

namespace {

using tg::test::Require;

void CheckWellFormed(const std::vector<tg::KeyEvent>& keys) {
  using namespace tg::shift;
  for (const tg::KeyEvent& key : keys) {
    Require(key.ch != 0 || key.code != 0, "an extended key without a code");
    Require((key.shift & ~(kShift | kCtrl | kAlt)) == 0, "undefined shift bits");
    Require((key.shift & kShift) == 0 || (key.shift & kShift) == kShift,
            "one Shift bit without the other");
  }
}

// The keys of input without ESC, read plainly: each ASCII byte is a typed key;
// a character in well-formed UTF-8 (the byte ranges of Unicode's table of
// well-formed sequences, which leave out overlong forms, surrogates and code
// points past U+10FFFF) is its code page 437 character, or the key that says
// it has none; every other byte is dropped, and the byte that cut a character
// short counts again.
std::vector<tg::KeyEvent> ReadText(std::string_view bytes) {
  std::vector<tg::KeyEvent> keys;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<std::uint8_t>(bytes[i]);
    if (lead < 0x80) {
      if (const auto key = tg::pckeys::TypeAscii(lead, 0)) keys.push_back(*key);
      ++i;
      continue;
    }
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // what may follow the lead
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      ++i;  // never leads a character
      continue;
    }
    char32_t codePoint = lead & (0x7F >> length);
    std::size_t n = 1;
    for (; n < length && i + n < bytes.size(); ++n) {
      const auto next = static_cast<std::uint8_t>(bytes[i + n]);
      if (next < (n == 1 ? low : 0x80) || next > (n == 1 ? high : 0xBF)) break;
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    i += n;
    if (n < length) continue;  // ill-formed or cut short: what was read is dropped
    if (const auto code = tg::cp437::FromUnicode(codePoint)) {
      // A second code point of a code's shape is marked, so a file name can refuse it.
      const bool ownGlyph = tg::cp437::ToUnicode(*code) == codePoint;
      keys.push_back({*code, 0, ownGlyph ? std::uint8_t{0} : tg::scan::kLookalike, 0});
    } else {
      keys.push_back({0, tg::scan::kNoCodePageForm, tg::scan::kNoCodePageForm, 0});
    }
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte chooses the chunk sizes; the rest is what the terminal sent.
  tg::test::ChunkedInput input;
  if (!tg::test::ChunkedInput::Read(data, size, input)) return 0;
  const std::string_view bytes = input.bytes;

  std::vector<tg::KeyEvent> whole;
  tg::KeyDecoder one;
  one.Feed(bytes, whole);
  const bool pendingWhole = one.pending();
  one.Flush(whole);
  Require(!one.pending(), "still pending after Flush");

  std::vector<tg::KeyEvent> pieces;
  tg::KeyDecoder many;
  for (const std::string_view piece : input.Pieces()) many.Feed(piece, pieces);
  Require(many.pending() == pendingWhole, "pending differs with the chunking");
  many.Flush(pieces);

  Require(whole == pieces, "the chunking changed the keys");
  CheckWellFormed(whole);
  if (bytes.find('\x1b') == std::string_view::npos) {
    Require(whole == ReadText(bytes), "the keys differ from a plain reading of the text");
  }
  return 0;
}
