#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

// What the fuzz targets share: how a fault is reported, and how an input is
// cut into the pieces a terminal or a file read might deliver.
namespace tg::test {

// Reports `what` and aborts, so that the fuzzer keeps the input, unless `ok`.
inline void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fault: %s\n", what);
  std::abort();
}

// An input whose first byte chooses how the rest is cut into pieces.
struct ChunkedInput {
  unsigned chunking = 0;
  std::string_view bytes;

  // Nothing for an empty input.
  static bool Read(const std::uint8_t* data, std::size_t size, ChunkedInput& input) {
    if (size == 0) return false;
    input.chunking = data[0];
    input.bytes = std::string_view(reinterpret_cast<const char*>(data + 1), size - 1);
    return true;
  }

  // The bytes in pieces of 1 to 15 bytes, as the chunking byte says.
  std::vector<std::string_view> Pieces() const {
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0, step = 0; at < bytes.size(); ++step) {
      const std::size_t length = 1 + ((chunking >> (step % 8)) & 7) * (step % 3);
      pieces.push_back(bytes.substr(at, length));
      at += length;
    }
    return pieces;
  }
};

}  // namespace tg::test
