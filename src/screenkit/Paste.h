#pragma once

#include <cstdint>
#include <vector>

namespace tg {

// Text pasted into the terminal, as the editor places it: characters (as
// their code page 437 codes), tabs and line breaks, in order. Nothing in it
// is a key: whatever the text held that looked like one has been dropped.
struct Paste {
  enum class Kind : std::uint8_t { kCharacter, kTab, kLineBreak };
  struct Piece {
    Kind kind = Kind::kCharacter;
    std::uint8_t code = 0;  // of a character
    // The character was the glyph of `code` itself, not a shape drawn near
    // it or a blank for none (cp437::IsOwnGlyph).
    bool ownGlyph = true;
    bool operator==(const Piece&) const = default;
  };
  std::vector<Piece> pieces;
  bool operator==(const Paste&) const = default;
};

}  // namespace tg
