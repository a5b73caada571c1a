/*
 * Feed dispatches each byte on the current state. Text starts escapes and UTF-8 characters,
 * Character turns a finished character into a piece, and Add appends it unless the paste is full.
 * Escape sequences and strings are tracked only so that their bytes can be dropped; a CSI body is
 * kept just long enough to spot 201 ~.
 */
#include "terminal/PasteReader.h"

#include <optional>
#include <utility>

#include "screenkit/CodeForCharacter.h"
#include "screenkit/ControlCodes.h"
#include "screenkit/Utf8.h"

namespace tg {
namespace {

bool IsControl(char32_t ch) {
  return ch < 0x20 || (ch >= ascii::kDelete && ch < 0xA0);
}

}  // namespace

bool PasteReader::Feed(std::uint8_t byte) {
  switch (state_) {
    case State::kText:
      Text(byte);
      return false;
    case State::kEscape:
      if (byte == '[') {
        state_ = State::kSequence;
        body_.clear();
      } else if (byte == 'O') {
        state_ = State::kSingleShift;
      } else if (byte == ']' || byte == 'P' || byte == '_' || byte == '^' || byte == 'X') {
        state_ = State::kString;
      } else if (byte == ascii::kEsc) {
        // With ESC ESC, only the last ESC starts the escape.
        state_ = State::kEscape;
      } else {
        state_ = State::kText;  // ESC and one byte, as Alt+key: dropped
      }
      return false;
    case State::kSequence:
      if (byte >= 0x40 && byte <= 0x7E) {
        state_ = State::kText;
        // Any final byte ends the sequence, but only body 201 with '~' ends the paste; CSI 200 ~
        // or CSI 201 A inside a paste are just dropped.
        return byte == '~' && body_ == "201";
      }
      if (byte < 0x20 || byte > 0x7E) {
        state_ = State::kText;  // cut short: the byte counts as itself
        Text(byte);
      } else if (body_.size() < kMaxBody) {
        body_.push_back(static_cast<char>(byte));
      } else {
        // Replaced by a value that never equals 201, so an over-long body cannot end the paste,
        // however it finishes.
        body_ = "!";  // too long to be the end of the paste
      }
      return false;
    case State::kSingleShift:
      state_ = State::kText;
      return false;
    case State::kString:
      if (byte == ascii::kBel) state_ = State::kText;
      if (byte == ascii::kEsc) state_ = State::kStringEscape;
      return false;
    case State::kStringEscape:
      // ESC \ ends the string; ESC and anything else ends it and starts anew.
      state_ = State::kText;
      if (byte != '\\') {
        state_ = State::kEscape;
        // The byte is re-fed as the one after a new ESC, so ESC [ following a string's ESC begins
        // a CSI sequence.
        return Feed(byte);
      }
      return false;
    case State::kUtf8:
      if (!utf8::IsContinuation(byte)) {  // broken off: dropped
        state_ = State::kText;
        Text(byte);
        return false;
      }
      codepoint_ = utf8::Continue(codepoint_, byte);
      if (--remaining_ > 0) return false;
      state_ = State::kText;
      if (utf8::IsCharacter(codepoint_, leastCodepoint_)) Character(codepoint_);
      return false;
  }
  return false;
}

Paste PasteReader::Take() {
  Paste paste = std::move(paste_);
  *this = PasteReader{};
  return paste;
}

void PasteReader::Text(std::uint8_t byte) {
  if (byte == ascii::kEsc) {
    state_ = State::kEscape;
    return;
  }
  if (byte < 0x80) {
    Character(byte);
    return;
  }
  const std::optional<utf8::Lead> lead = utf8::LeadOf(byte);
  if (!lead) return;  // a byte that never starts a character
  state_ = State::kUtf8;
  remaining_ = lead->continuation;
  codepoint_ = lead->bits;
  leastCodepoint_ = lead->least;
}

void PasteReader::Character(char32_t ch) {
  // Cleared on every character, so an LF is swallowed only when it directly follows a CR: CR LF is
  // one break, while CR CR and LF LF are two each.
  const bool afterReturn = std::exchange(afterReturn_, false);
  if (ch == ascii::kReturn) {
    Add(Paste::Kind::kLineBreak);
    afterReturn_ = true;
  } else if (ch == ascii::kLineFeed) {
    if (!afterReturn) Add(Paste::Kind::kLineBreak);
  } else if (ch == ascii::kTab) {
    Add(Paste::Kind::kTab);
  } else if (!IsControl(ch)) {
    Add(Paste::Kind::kCharacter, cp437::CodeForCharacter(ch), cp437::IsOwnGlyph(ch));
  }
}

void PasteReader::Add(Paste::Kind kind, std::uint8_t code, bool ownGlyph) {
  // Once full, pieces are dropped here while Feed keeps tracking state, so CSI 201 ~ is still
  // recognised after the limit.
  if (full()) return;
  paste_.pieces.push_back({kind, code, ownGlyph});
}

}  // namespace tg
