// The terminal input decoder on arbitrary bytes in arbitrary chunks: every
// key it emits is well formed, and the chunking never changes the keys.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "terminal/KeyDecoder.h"

namespace {

void Require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "decoder fault: %s\n", what);
    std::abort();
  }
}

void CheckWellFormed(const std::vector<tg::KeyEvent>& keys) {
  using namespace tg::shift;
  for (const tg::KeyEvent& key : keys) {
    Require(key.ch != 0 || key.code != 0, "an extended key without a code");
    Require((key.shift & ~(kShift | kCtrl | kAlt)) == 0, "undefined shift bits");
    Require((key.shift & kShift) == 0 || (key.shift & kShift) == kShift,
            "one Shift bit without the other");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the chunk sizes; the rest is what the terminal sent.
  const unsigned chunking = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  std::vector<tg::KeyEvent> whole;
  tg::KeyDecoder one;
  one.Feed(bytes, whole);
  const bool pendingWhole = one.pending();
  one.Flush(whole);
  Require(!one.pending(), "still pending after Flush");

  std::vector<tg::KeyEvent> pieces;
  tg::KeyDecoder many;
  for (std::size_t at = 0, step = 0; at < bytes.size(); ++step) {
    const std::size_t length = 1 + ((chunking >> (step % 8)) & 7) * (step % 3);
    many.Feed(bytes.substr(at, length), pieces);
    at += length;
  }
  Require(many.pending() == pendingWhole, "pending differs with the chunking");
  many.Flush(pieces);

  Require(whole == pieces, "the chunking changed the keys");
  CheckWellFormed(whole);
  return 0;
}
