#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/UnicodeData.h"
#include "files/ScreenFile.h"

namespace tg {

// Where a character stands in a text: its line and its column (the first
// terminal cell it takes, tabs and wide characters counted), both from 1.
struct TextPosition {
  int line = 0;
  int column = 0;
  bool operator==(const TextPosition&) const = default;
};

// A character that did not come in as itself, told once however often it
// occurs. `text` is the character as composed, with any marks it carries.
struct CharacterNote {
  enum class Became {
    kNearest,  // drawn as `code`, the code page 437 character nearest in shape
    kBlank,    // no shape comes near (`code` empty): a blank
    kDropped,  // a combining mark with nothing to join, or a character that
               // takes no cell (a zero-width space, a direction mark)
  };
  std::u32string text;
  Became became = Became::kBlank;
  std::optional<std::uint8_t> code = std::nullopt;
  int count = 0;
  TextPosition first;
  bool operator==(const CharacterNote&) const = default;
};

// Lines and columns of the text that hold something but fall outside the
// 80 by 24 window taken.
struct LeftOut {
  int firstLineBelow = 0;  // 0 when nothing is below the window
  int lastLineBelow = 0;
  std::vector<int> linesCut;  // lines of the window with something right of it
  int lastColumnRight = 0;    // the last column anything reaches there
  bool operator==(const LeftOut&) const = default;
};

struct ImportedText {
  ScreenRowsText rows;
  std::vector<CharacterNote> notes;     // in the order first met
  std::optional<TextPosition> invalid;  // where the bytes stop being UTF-8
  bool stopped = false;                 // the strict reading met a character
  LeftOut leftOut;
  // Whether something came in as a blank that was not one.
  bool Blanked() const;
};

struct TextImportOptions {
  TextPosition from = {1, 1};  // the first line and column taken
  bool strict = false;         // stop at the first character not taken as itself
};

// Reads UTF-8 text as a screen, fed a piece at a time; the result is the
// same however the bytes are pieced. The text is laid out as a terminal
// shows it, and the 80 columns by 24 lines from `options.from` on become
// the rows:
// - A line ends at a line feed, at a carriage return and line feed, or at a
//   carriage return alone. A byte-order mark that starts the text is
//   skipped; U+0000 is dropped wherever it is and U+001A (Ctrl+Z) ends the
//   text, as in a screen file.
// - A tab goes on to the next multiple of 8 columns. The other control
//   characters, U+0001 to U+001F and U+007F, are the codes of the same
//   number, one cell each.
// - Each character takes its cells: two for East Asian wide and fullwidth
//   forms and emoji, one for the rest. The marks, joiners and selectors that
//   follow a character join it, and the whole is composed (Normalization
//   Form C): "e" and a combining acute are "é". A mark with nothing to join
//   and a character that takes no cell are dropped and noted.
// - A character becomes the code whose glyph it is, or else the code nearest
//   in shape (cp437::NearestCode), noted; with nothing near it becomes a
//   blank, noted. Every code is kept, 10, 13 and 26 too: the screen file
//   written is in the saved format, which is read by position. The second cell of a wide character
//   is a blank. With `strict` the reading stops at the first character noted.
// - Bytes that are not UTF-8 (a byte that cannot start a character, a
//   character broken off or cut off by the end of the text, an overlong
//   form, a surrogate, a code past U+10FFFF) stop the reading, and
//   `invalid` is the position the broken character would have taken.
// The whole text is read, to tell what falls outside the window. Memory
// stays bounded whatever is fed.
class Utf8TextReader {
 public:
  Utf8TextReader(const UnicodeData& unicode, TextImportOptions options = {});

  void Feed(std::string_view bytes);
  bool done() const { return done_; }
  // What has been read, the text taken as ending here.
  ImportedText Finish() const;

 private:
  struct Cluster {
    std::u32string text;  // the character and what joins it, as it came
    int column = 0;       // its first cell, from 0
    int cells = 0;
  };

  void Step(std::uint8_t byte);
  void Character(char32_t ch);
  void Lay(char32_t ch);
  void Close();
  void Note(std::u32string what, CharacterNote::Became became, std::optional<std::uint8_t> code,
            int column);
  void EndLine();
  void Invalid();
  int WindowRow() const;  // the row of the line being read, from 0, or -1
  TextPosition Here() const;

  const UnicodeData* unicode_;
  TextImportOptions options_;
  ImportedText text_;
  std::optional<Cluster> open_;       // the character being laid out
  int line_ = 0;                      // index of the line being read
  int column_ = 0;                    // its next cell, from 0
  bool afterJoiner_ = false;          // the last character was the zero-width joiner
  int remaining_ = 0;                 // continuation bytes still to come
  char32_t codepoint_ = 0;            // of the character under way
  char32_t leastCodepoint_ = 0;       // the least that needs as many bytes
  bool atStart_ = true;               // nothing read yet
  bool afterCarriageReturn_ = false;  // the last character was a carriage return
  bool done_ = false;
  // Where each character noted so far stands in `text_.notes`.
  std::map<std::pair<std::u32string, CharacterNote::Became>, std::size_t> noted_;
};

// Reads a whole text at once.
ImportedText ReadUtf8Text(const UnicodeData& unicode, std::string_view bytes,
                          TextImportOptions options = {});

}  // namespace tg
