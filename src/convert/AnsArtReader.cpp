/*
 * Reads ANSI art byte by byte into a 24-row document window. The cursor moves over the art's whole
 * canvas, and only characters that fall inside the window are copied. Feed drives a three-state
 * parser: plain bytes are drawn or move the cursor, and an escape followed by '[' collects numeric
 * parameters until a final byte runs the sequence. Cursor rows and columns count from 0 over the
 * art; Draw and Erase shift them by the window's 1-based origin. Characters left outside the
 * window, colours and unknown sequences are noted in art_ instead of drawn.
 */
#include "convert/AnsArtReader.h"

#include <algorithm>

#include "core/Document.h"
#include "screenkit/ControlCodes.h"

namespace tg {
namespace {

constexpr int kTabStop = 8;
constexpr int kLargestParameter = 9999;
// Where the cursor stops going down: far below any art, and far from
// overflowing however often it is moved.
constexpr int kLowestRow = 1 << 24;

bool IsParameterByte(std::uint8_t byte) {
  return byte >= 0x30 && byte <= 0x3F;
}
bool IsIntermediateByte(std::uint8_t byte) {
  return byte >= 0x20 && byte <= 0x2F;
}
bool IsFinalByte(std::uint8_t byte) {
  return byte >= 0x40 && byte <= 0x7E;
}

}  // namespace

AnsArtReader::AnsArtReader(ArtWindow window) : window_(window) {
  // A width below 1 is raised to 1 so that a line holds at least one cell before WrapIfPast moves
  // on; at width 0 it would wrap on every byte.
  window_.width = std::max(window_.width, 1);
  for (std::string& row : art_.rows) row.assign(Document::kCols, ' ');
}

void AnsArtReader::Feed(std::string_view bytes) {
  // done_ is checked before each byte, so nothing after the end-of-file byte is read, in this call
  // or any later one.
  for (std::size_t i = 0; i < bytes.size() && !done_; ++i) {
    Step(static_cast<std::uint8_t>(bytes[i]));
  }
}

void AnsArtReader::Step(std::uint8_t byte) {
  switch (state_) {
    case State::kGround:
      Ground(byte);
      return;
    case State::kEscape:
      state_ = State::kGround;
      if (byte == '[') {
        state_ = State::kSequence;
        // Cleared for each sequence because Parameter reads slots up to parameterCount_ and digits
        // add onto a slot's old value.
        parameters_.fill(0);
        parameterCount_ = 0;
        privateOrIntermediate_ = false;
        return;
      }
      // Any byte but '[' is handled as plain input, so a second escape starts a new sequence.
      Ground(byte);  // the escape alone is dropped
      return;
    case State::kSequence:
      Sequence(byte);
      return;
  }
}

void AnsArtReader::WrapIfPast() {
  // The wrap is deferred: a character in the last column leaves column_ at width, and the line
  // moves on only when the next byte arrives. A full-width line ended by CR LF therefore moves
  // down two rows.
  if (column_ < window_.width) return;
  row_ = std::min(row_ + 1, kLowestRow);
  column_ = 0;
}

void AnsArtReader::Ground(std::uint8_t byte) {
  if (byte == ascii::kEndOfFile) {
    done_ = true;
    return;
  }
  WrapIfPast();
  switch (byte) {
    case ascii::kLineFeed:
      row_ = std::min(row_ + 1, kLowestRow);
      column_ = 0;
      return;
    case ascii::kReturn:
      column_ = 0;
      return;
    case ascii::kTab:
      // Goes to the next multiple of 8, capped at the width: from column 3 to 8, from 8 to 16.
      column_ = std::min((column_ / kTabStop + 1) * kTabStop, window_.width);
      return;
    case ascii::kEsc:
      state_ = State::kEscape;
      return;
    case 0:
      Draw(ascii::kBlank);  // viewers show it as the blank it looks like
      return;
    default:
      Draw(byte);
  }
}

void AnsArtReader::Sequence(std::uint8_t byte) {
  if (byte >= '0' && byte <= '9') {
    // Digits go into the last parameter's slot, and the first digit opens slot 0: "1;5H" ends with
    // parameters 1 and 5 and a count of 2.
    int& value = parameters_[std::max(parameterCount_ - 1, 0)];
    if (parameterCount_ == 0) parameterCount_ = 1;
    value = std::min(value * 10 + (byte - '0'), kLargestParameter);
    return;
  }
  if (byte == ';' || byte == ':') {
    // A separator with no digits before it counts an empty first parameter, so ";5H" has two
    // parameters and the first takes its fallback.
    parameterCount_ = std::min(std::max(parameterCount_, 1) + 1, kMostParameters);
    return;
  }
  if (IsParameterByte(byte) || IsIntermediateByte(byte)) {
    privateOrIntermediate_ = true;  // < = > ? or an intermediate byte
    return;
  }
  state_ = State::kGround;
  if (IsFinalByte(byte)) {
    Execute(byte);
    return;
  }
  // A byte that fits no part of a sequence ends it and is handled as plain input.
  Ground(byte);  // broken off: the sequence is dropped
}

int AnsArtReader::Parameter(int index, int fallback) const {
  const int value = index < parameterCount_ ? parameters_[index] : 0;
  // A missing parameter and an explicit 0 both give the fallback, so "ESC [ 0 A" moves up one row.
  return value == 0 ? fallback : value;
}

void AnsArtReader::Execute(std::uint8_t final) {
  // Mode sequences are skipped with or without a private marker, and are not counted as ignored.
  if (final == 'h' || final == 'l') return;  // modes: wrapping, iCE colours, the cursor shown
  const bool known = !privateOrIntermediate_;
  const int width = window_.width;
  const int top = window_.from.line - 1;  // the rows of the window, from 0
  const int bottom = top + Document::kRows;
  // Private sequences switch on 0, so they reach default and are counted under their final byte.
  switch (known ? final : 0) {
    case 'A':
      row_ = std::max(row_ - Parameter(0, 1), 0);
      return;
    case 'B':
      row_ = std::min(row_ + Parameter(0, 1), kLowestRow);
      return;
    case 'C':
      column_ = std::min(column_ + Parameter(0, 1), width);
      return;
    case 'D':
      column_ = std::max(column_ - Parameter(0, 1), 0);
      return;
    case 'H':
    case 'f':
      row_ = Parameter(0, 1) - 1;
      // The column is capped before the 1 is taken off, so "ESC [ ; 200 H" in an 80-wide window
      // lands on column 79.
      column_ = std::min(Parameter(1, 1), width) - 1;
      return;
    case 's':
      savedRow_ = row_;
      savedColumn_ = column_;
      return;
    case 'u':
      row_ = savedRow_;
      column_ = savedColumn_;
      return;
    case 'J':
      switch (Parameter(0, 0)) {
        case 0:
          Erase(row_, column_, width);
          // Rows below the cursor are erased down to the window's last row, starting no higher
          // than its top.
          for (int row = std::max(row_ + 1, top); row < bottom; ++row) Erase(row, 0, width);
          return;
        case 1:
          for (int row = top; row < std::min(row_, bottom); ++row) Erase(row, 0, width);
          Erase(row_, 0, column_ + 1);
          return;
        case 2:
          EraseAll();
          return;
        default:
          return;
      }
    case 'K':
      switch (Parameter(0, 0)) {
        case 0:
          Erase(row_, column_, width);
          return;
        case 1:
          Erase(row_, 0, column_ + 1);
          return;
        case 2:
          Erase(row_, 0, width);
          return;
        default:
          return;
      }
    case 'm':
      for (int i = 0; i < parameterCount_; ++i) {
        // Only a non-zero attribute counts, so a reset alone leaves coloursDropped unset.
        if (parameters_[i] != 0) art_.coloursDropped = true;
      }
      return;
    case 't':
      art_.coloursDropped = true;
      return;
    default:
      if (art_.ignored.find(static_cast<char>(final)) == std::string::npos) {
        art_.ignored.push_back(static_cast<char>(final));
      }
      ++art_.ignoredCount;
  }
}

void AnsArtReader::Draw(std::uint8_t code) {
  const int left = window_.from.column - 1;
  const int top = window_.from.line - 1;
  // Relative to the window; a negative value means above or left of it, and such cells are dropped
  // unrecorded.
  const int row = row_ - top;
  const int column = column_ - left;
  // The cursor advances even when the cell lies outside the window.
  ++column_;
  if (row >= 0 && row < Document::kRows && column >= 0 && column < Document::kCols) {
    art_.rows[row][column] = static_cast<char>(code);
    return;
  }
  if (code == ascii::kBlank) return;
  LeftOut& out = art_.leftOut;
  if (row >= Document::kRows) {
    // Lines are kept 1-based, and a firstLineBelow of 0 means none has been seen yet.
    if (out.firstLineBelow == 0 || row_ + 1 < out.firstLineBelow) out.firstLineBelow = row_ + 1;
    out.lastLineBelow = std::max(out.lastLineBelow, row_ + 1);
  } else if (row >= 0 && column >= Document::kCols) {
    // linesCut stays sorted without duplicates; lastColumnRight takes column_ after its advance,
    // the 1-based column of the cut cell.
    const auto at = std::lower_bound(out.linesCut.begin(), out.linesCut.end(), row_ + 1);
    if (at == out.linesCut.end() || *at != row_ + 1) out.linesCut.insert(at, row_ + 1);
    out.lastColumnRight = std::max(out.lastColumnRight, column_);
  }
}

void AnsArtReader::Erase(int row, int fromColumn, int toColumn) {
  // The row and columns are art coordinates, the columns a half-open range clipped to the width
  // before they are moved into the document's columns.
  const int inWindow = row - (window_.from.line - 1);
  if (inWindow < 0 || inWindow >= Document::kRows) return;
  const int left = window_.from.column - 1;
  const int from = std::max(fromColumn - left, 0);
  const int to = std::min(std::min(toColumn, window_.width) - left, Document::kCols);
  for (int column = from; column < to; ++column) art_.rows[inWindow][column] = ' ';
}

void AnsArtReader::EraseAll() {
  for (std::string& row : art_.rows) row.assign(Document::kCols, ' ');
  // A full clear also forgets what was left out and puts the cursor at the art's top left.
  art_.leftOut = {};
  row_ = 0;
  column_ = 0;
}

}  // namespace tg
