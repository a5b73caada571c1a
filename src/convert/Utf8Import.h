#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "files/ScreenFile.h"

namespace tg {

// Where a character stands in a text: its line and the column (the screen
// cell it takes), both counted from 1.
struct TextPosition {
  int line = 0;
  int column = 0;
  bool operator==(const TextPosition&) const = default;
};

// A character that a screen file cannot hold: one that no code page 437 code
// shows, or one whose `code` a screen file does not keep (ScreenFileKeeps).
struct RefusedCharacter {
  TextPosition at;
  char32_t ch = 0;
  std::optional<std::uint8_t> code = std::nullopt;
  bool operator==(const RefusedCharacter&) const = default;
};

struct ImportedText {
  ScreenRowsText rows;
  std::vector<RefusedCharacter> refused;  // in the order of the text
  std::optional<TextPosition> invalid;    // where the bytes stop being UTF-8
};

// Reads UTF-8 text as a screen, fed a piece at a time; the result is the
// same however the bytes are pieced.
// - A line ends at a line feed, at a carriage return and line feed, or at a
//   carriage return alone. A byte-order mark that starts the text is skipped.
// - Each character becomes the code whose glyph it is (cp437::FromUnicode,
//   with its second code points). The control characters U+0001 to U+001F
//   and U+007F become the codes of the same number (a tab is code 9, as in a
//   screen file); as in a screen file U+0000 is dropped wherever it is and
//   U+001A (Ctrl+Z) ends the text.
// - A character with no code, or with a code that a screen file does not
//   keep in its column (so that the screen file written from the rows reads
//   back as them), is refused: within the first 80 columns it is noted with
//   its position and becomes a blank (32); with `stopAtRefused` the reading
//   stops after noting the first one.
// - Line k becomes row k, cut to 80 characters or padded with blanks; rows
//   after the text are blank; nothing after the 24th line is read.
// - Bytes that are not UTF-8 (a byte that cannot start a character, a
//   character broken off or cut off by the end of the text, an overlong
//   form, a surrogate, a code past U+10FFFF) stop the reading, and `invalid`
//   is the position the broken character would have taken.
// Memory stays bounded whatever is fed. Feeding stops being useful once
// `done()`.
class Utf8TextReader {
 public:
  explicit Utf8TextReader(bool stopAtRefused = false);

  void Feed(std::string_view bytes);
  bool done() const { return done_; }
  // What has been read, the text taken as ending here.
  ImportedText Finish() const;

 private:
  void Step(std::uint8_t byte);
  void Character(char32_t ch);
  void Put(std::uint8_t code);
  void EndLine();
  void Invalid();
  TextPosition Here() const;

  bool stopAtRefused_;
  ImportedText text_;
  int line_ = 0;                      // index of the line being read
  int column_ = 0;                    // characters of it so far (also past 80)
  int remaining_ = 0;                 // continuation bytes still to come
  char32_t codepoint_ = 0;            // of the character under way
  char32_t leastCodepoint_ = 0;       // the least that needs as many bytes
  bool atStart_ = true;               // nothing read yet
  bool afterCarriageReturn_ = false;  // the last character was a carriage return
  bool done_ = false;
};

// Reads a whole text at once.
ImportedText ReadUtf8Text(std::string_view bytes, bool stopAtRefused = false);

}  // namespace tg
