// The ANSI art reader on arbitrary bytes, any width and window, fed in
// arbitrary pieces: the result is always 24 rows of exactly 80 characters,
// the same whatever the pieces, and the same as a plain drawing that first
// cuts the whole input into characters and sequences and then draws them on
// a canvas as large as the art.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "convert/AnsArtReader.h"

namespace {

// Prints the failed check to stderr and aborts, so the fuzzer keeps the input as a crash.
void Require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "ans import fault: %s\n", what);
    std::abort();
  }
}

// Draws into an unbounded sparse grid with a cursor, then cuts out the 24 by 80 window; it is the
// reference the reader must match.
class PlainDrawing {
 public:
  explicit PlainDrawing(tg::ArtWindow window) : window_(window) {}

  tg::ImportedArt Draw(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      const auto b = static_cast<std::uint8_t>(bytes[i]);
      if (b == 26) break;
      // Wrapping happens before each byte, so a character written in the last column leaves
      // column_ equal to the width and only the next byte moves down a line.
      Wrap();
      if (b != 27) {
        Byte(b);
        ++i;
        continue;
      }
      if (i + 1 == bytes.size()) break;  // a lone escape at the end
      if (bytes[i + 1] != '[') {
        ++i;  // the escape is dropped; the next byte is read as any other
        continue;
      }
      // Bytes 0x20 to 0x3F form the inside; for "ESC[12;5H" j stops on 'H' with the inside "12;5".
      std::size_t j = i + 2;
      while (j < bytes.size() && static_cast<std::uint8_t>(bytes[j]) >= 0x20 &&
             static_cast<std::uint8_t>(bytes[j]) <= 0x3F) {
        ++j;
      }
      if (j == bytes.size()) break;  // cut off by the end
      const auto final = static_cast<std::uint8_t>(bytes[j]);
      // Only a final byte from 0x40 to 0x7E completes a sequence; any other abandons it without
      // acting on it.
      if (final >= 0x40 && final <= 0x7E) {
        Sequence(bytes.substr(i + 2, j - i - 2), final);
        i = j + 1;
      } else {
        i = j;  // broken off: the byte that broke it is read as any other
      }
    }
    tg::ImportedArt art;
    for (int r = 0; r < 24; ++r) {
      art.rows[r].assign(80, ' ');
      for (int c = 0; c < 80; ++c) {
        // Screen cell (r, c) shows grid cell (from.line - 1 + r, from.column - 1 + c); with from
        // {2, 5}, screen (0, 0) shows grid (1, 4).
        const auto it = cells_.find({window_.from.line - 1 + r, window_.from.column - 1 + c});
        if (it != cells_.end()) art.rows[r][c] = static_cast<char>(it->second);
      }
    }
    art.coloursDropped = colours_;
    art.ignored = ignored_;
    art.ignoredCount = ignoredCount_;
    return art;
  }

 private:
  void Wrap() {
    if (column_ >= window_.width) {
      ++row_;
      column_ = 0;
    }
  }

  void Byte(std::uint8_t b) {
    switch (b) {
      case 10:
        ++row_;
        column_ = 0;
        return;
      case 13:
        column_ = 0;
        return;
      case 9:
        // With width 10, a tab takes column 5 to 8 and column 9 to 10, where the next byte wraps.
        column_ = std::min((column_ / 8 + 1) * 8, window_.width);
        return;
      default:
        cells_[{row_, column_++}] = b == 0 ? ' ' : b;
    }
  }

  // The parameters: numbers split by ; or :, each at most 9999, at most 16
  // of them (the digits of any more run on into the 16th).
  void Sequence(std::string_view inside, std::uint8_t final) {
    if (final == 'h' || final == 'l') return;
    bool special = false;
    std::vector<int> numbers;
    for (const char c : inside) {
      if (c == ';' || c == ':') {
        // A leading separator makes an implied 0 first, so ";5" gives {0, 5}; past 16 numbers no
        // new one starts.
        if (numbers.empty()) numbers.push_back(0);
        if (numbers.size() < 16) numbers.push_back(0);
      } else if (c >= '0' && c <= '9') {
        if (numbers.empty()) numbers.push_back(0);
        numbers.back() = std::min(numbers.back() * 10 + (c - '0'), 9999);
      } else {
        // Any other inside byte, such as '?', sends the sequence to the default branch, where only
        // its final byte is recorded as ignored.
        special = true;
      }
    }
    // A missing or zero parameter takes the fallback, so "ESC[0A" moves up one like "ESC[A".
    const auto n = [&](std::size_t i, int fallback) {
      return i < numbers.size() && numbers[i] != 0 ? numbers[i] : fallback;
    };
    const int width = window_.width;
    switch (special ? 0 : final) {
      case 'A':
        row_ = std::max(row_ - n(0, 1), 0);
        return;
      case 'B':
        row_ += n(0, 1);
        return;
      case 'C':
        column_ = std::min(column_ + n(0, 1), width);
        return;
      case 'D':
        column_ = std::max(column_ - n(0, 1), 0);
        return;
      case 'H':
      case 'f':
        row_ = n(0, 1) - 1;
        // Sequence positions are 1-based and the grid 0-based; with width 80, "ESC[5;200H" puts
        // the cursor at row 4, column 79.
        column_ = std::min(n(1, 1), width) - 1;
        return;
      case 's':
        saved_ = {row_, column_};
        return;
      case 'u':
        std::tie(row_, column_) = saved_;
        return;
      case 'J':
        // 2 clears everything and homes the cursor, 0 erases from the cursor on, 1 up to and
        // including it; larger values do nothing.
        if (n(0, 0) == 2) {
          cells_.clear();
          row_ = column_ = 0;
        } else if (n(0, 0) <= 1) {
          std::erase_if(cells_, [&](const auto& cell) {
            const auto [r, c] = cell.first;
            return n(0, 0) == 0 ? r > row_ || (r == row_ && c >= column_)
                                : r < row_ || (r == row_ && c <= column_);
          });
        }
        return;
      case 'K':
        std::erase_if(cells_, [&](const auto& cell) {
          const auto [r, c] = cell.first;
          return r == row_ &&
                 (n(0, 0) == 2 || (n(0, 0) == 0 && c >= column_) || (n(0, 0) == 1 && c <= column_));
        });
        return;
      case 'm':
        // Any nonzero parameter marks colours dropped; "ESC[0m" and "ESC[m" leave the flag as it
        // was.
        for (const int number : numbers) colours_ = colours_ || number != 0;
        return;
      case 't':
        colours_ = true;
        return;
      default:
        // Each other final is recorded once, in first-seen order, while the count takes every
        // occurrence.
        if (ignored_.find(static_cast<char>(final)) == std::string::npos) {
          ignored_.push_back(static_cast<char>(final));
        }
        ++ignoredCount_;
    }
  }

  tg::ArtWindow window_;
  std::map<std::pair<int, int>, std::uint8_t> cells_;
  int row_ = 0, column_ = 0;
  std::pair<int, int> saved_ = {0, 0};
  bool colours_ = false;
  std::string ignored_;
  int ignoredCount_ = 0;
};

}  // namespace

// Header bytes: data[0] sets the chunk sizes, data[1] the width from 1 to 120, data[2] the first
// line from 1 to 4 (low two bits) and the first column from 1 to 48.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const unsigned chunking = data[0];
  tg::ArtWindow window;
  window.width = 1 + data[1] % 120;
  window.from = {1 + data[2] % 4, 1 + (data[2] >> 2) % 48};
  const std::string_view bytes(reinterpret_cast<const char*>(data + 3), size - 3);

  tg::AnsArtReader whole(window);
  whole.Feed(bytes);
  const tg::ImportedArt art = whole.Finish();
  for (const std::string& row : art.rows) Require(row.size() == 80, "a row not 80 long");

  tg::AnsArtReader pieces(window);
  for (std::size_t at = 0, step = 0; at < bytes.size() && !pieces.done(); ++step) {
    // Step 0 always feeds one byte; with chunking 0xFF, step 1 feeds 1 + 7 = 8 bytes and step 2
    // feeds 1 + 7 * 2 = 15.
    const std::size_t length = 1 + ((chunking >> (step % 7)) & 7) * (step % 3);
    pieces.Feed(bytes.substr(at, length));
    at += length;
  }
  const tg::ImportedArt pieced = pieces.Finish();
  Require(pieced.rows == art.rows && pieced.coloursDropped == art.coloursDropped &&
              pieced.ignored == art.ignored && pieced.leftOut == art.leftOut,
          "the pieces changed the result");

  const tg::ImportedArt plain = PlainDrawing(window).Draw(bytes);
  Require(plain.rows == art.rows, "the rows differ from the plain drawing");
  Require(plain.coloursDropped == art.coloursDropped, "the colours dropped differ");
  Require(plain.ignored == art.ignored && plain.ignoredCount == art.ignoredCount,
          "the sequences passed over differ");
  return 0;
}
