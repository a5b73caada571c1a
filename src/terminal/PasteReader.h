#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "screenkit/Paste.h"

namespace tg {

// Reads the text of a bracketed paste, the bytes a terminal sends between
// CSI 200 ~ and CSI 201 ~, a byte at a time, so that however the bytes are
// split the paste is the same.
//
// The text is UTF-8. Each character becomes its code page 437 code
// (cp437::CodeForCharacter, a blank when it has none); a line break (CR, LF
// or CR LF) and a tab are kept as such; every other control character
// (C0, DEL, C1), every escape sequence (CSI, SS3, OSC, DCS, APC, PM, SOS
// strings, ESC and one byte) and every byte that is not UTF-8 is dropped.
// CSI 201 ~ ends the paste. No more than kMaxPieces pieces are kept: a
// paste that goes on past them is full, and the rest is read and dropped.
class PasteReader {
 public:
  // As many as the keys the console lets wait (TerminalConsole).
  static constexpr std::size_t kMaxPieces = 4096;

  // Takes one byte; true when it ended the paste.
  bool Feed(std::uint8_t byte);

  bool full() const { return paste_.pieces.size() >= kMaxPieces; }

  // The paste read so far; the reader starts afresh.
  Paste Take();

 private:
  enum class State : std::uint8_t {
    kText,
    kEscape,        // ESC
    kSequence,      // ESC [ and the bytes after it
    kSingleShift,   // ESC O: one more byte
    kString,        // ESC ], ESC P, ... up to BEL or ST
    kStringEscape,  // ESC inside such a string
    kUtf8,          // the continuation bytes of a character
  };

  // Sequence bodies longer than this are read to their end but not kept.
  static constexpr std::size_t kMaxBody = 8;

  void Text(std::uint8_t byte);
  void Character(char32_t ch);
  void Add(Paste::Kind kind, std::uint8_t code = 0, bool ownGlyph = true);

  State state_ = State::kText;
  Paste paste_;
  std::string body_;          // of a CSI sequence
  bool afterReturn_ = false;  // the last piece was a line break made by CR
  int remaining_ = 0;         // continuation bytes still to come
  char32_t codepoint_ = 0;
  char32_t leastCodepoint_ = 0;
};

}  // namespace tg
