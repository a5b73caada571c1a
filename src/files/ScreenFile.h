#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "core/Document.h"

namespace tg {

// Rows 1 to 24 of a screen, each exactly 80 characters (index 0 is row 1).
using ScreenRowsText = std::array<std::string, Document::kRows>;

// A screen file as the editor writes it: the 24 rows of 80 characters, byte for
// byte, each followed by bytes 13 and 10; nothing else (1,968 bytes).
std::string FormatScreenFile(const Document& doc);

// The size of a screen file as the editor writes it.
inline constexpr std::size_t kSavedScreenFileBytes = Document::kRows * (Document::kCols + 2);

// Reads any text file as a screen, fed a piece at a time.
//
// A file in the saved format (exactly 1,968 bytes, and bytes 81 and 82 of
// every 82-byte line are 13 and 10) is read by position: 24 rows of 80 codes,
// every code 0 to 255 kept. So every screen the editor writes reads back as
// it was, also one holding the codes the rules below would act on.
//
// Every other file follows the reading rules:
// - a line ends at a carriage return (13), and a line feed (10) right after
//   that carriage return is skipped;
// - any other line feed is a character of the line, and so is a carriage
//   return directly after such a line feed (lines split by line feeds alone
//   read as one long line);
// - bytes 0 are dropped wherever they are; a byte 26 ends the file;
// - line k becomes row k, padded with blanks or cut to 80 characters; rows
//   after the file's last line are blank, lines after the 24th are ignored.
// Memory stays bounded whatever is fed: only 80 characters of a line are
// kept, and the first 1,968 bytes while they may be a saved screen. Feeding
// stops being useful once `done()`; until the byte after the 1,968th has come
// (or the file has ended), a file that may be a saved screen is not done.
class ScreenFileReader {
 public:
  ScreenFileReader();

  void Feed(std::string_view bytes);
  bool done() const { return done_ && !maybeSaved_; }
  // The rows read so far, the file taken as ending here.
  ScreenRowsText Finish() const;

 private:
  void FeedSaved(std::string_view bytes);
  void FeedRules(std::string_view bytes);
  void EndLine();

  // The saved format: the bytes so far, while they may be a saved screen.
  std::array<char, kSavedScreenFileBytes> saved_{};
  std::size_t savedLength_ = 0;
  bool maybeSaved_ = true;

  // The reading rules.
  ScreenRowsText rows_;
  std::size_t line_ = 0;        // index of the line being read
  std::size_t length_ = 0;      // characters of it kept so far (at most 80)
  bool afterLineEnd_ = false;   // the last byte was a carriage return that ended a line
  bool afterLineFeed_ = false;  // the last byte was a line feed kept in the line
  bool done_ = false;
};

// Most bytes read from one screen file: past them the file counts as ended,
// so that loading stays bounded in time on a file of any size.
inline constexpr std::size_t kMaxScreenFileBytes = std::size_t{1} << 30;

// Reads a screen from a stream, no further than the 24 rows need and no
// further than `maxBytes`.
ScreenRowsText ReadScreenRows(std::istream& in, std::size_t maxBytes = kMaxScreenFileBytes);

}  // namespace tg
