/*
 * Turns terminal input into KeyEvents with a byte-at-a-time state machine covering plain bytes,
 * ESC prefixes, CSI/SS3 sequences, OSC/DCS/APC strings, mouse reports, ESC [ [ keys, UTF-8
 * characters and bracketed paste. Feed passes each byte to Step, which dispatches on state_. Flush
 * settles whatever a pause leaves pending. A finished paste is queued in pastes_ and announced by
 * a single kPaste key; TakePaste collects it.
 */
#include "terminal/KeyDecoder.h"

#include <optional>
#include <utility>

#include "screenkit/ControlCodes.h"
#include "screenkit/Cp437.h"
#include "screenkit/Utf8.h"
#include "terminal/ControlSequence.h"
#include "terminal/PcKeys.h"
#include "terminal/SequenceKeys.h"

namespace tg {
namespace {

void Emit(std::vector<KeyEvent>& out, std::optional<KeyEvent> key) {
  if (key) out.push_back(*key);
}

// Bytes that can never be part of a CSI or SS3 sequence: controls, DEL and
// anything outside ASCII. Such a byte cuts the sequence short and then counts
// as itself.
bool BreaksSequence(std::uint8_t byte) {
  return byte < 0x20 || byte >= 0x7F;
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, std::vector<KeyEvent>& out) {
  for (const char c : bytes) Step(static_cast<std::uint8_t>(c), out);
}

void KeyDecoder::Flush(std::vector<KeyEvent>& out) {
  // A sequence or string cut off right after its introducer was Alt plus that character: ESC [
  // followed by a pause gives Alt+'['.
  const auto alt_key_of_introducer = [&] {
    Emit(out, pckeys::TypeAscii(static_cast<std::uint8_t>(introducer_), shift::kAlt));
  };
  switch (state_) {
    case State::kEscape:
      // A lone ESC followed by a pause is the Esc key itself.
      Emit(out, pckeys::TypeAscii(ascii::kEsc, 0));
      break;
    case State::kEscapeEscape:
      Emit(out, pckeys::TypeAscii(ascii::kEsc, shift::kAlt));
      break;
    case State::kSequence:
      // Only a bare ESC [ or ESC O turns into Alt plus the introducer; after ESC ESC it is
      // swallowed.
      if (body_.empty() && !alt_) alt_key_of_introducer();
      break;
    case State::kString:
      // Once any string byte has come, the unfinished string is simply dropped.
      if (string_empty_) alt_key_of_introducer();
      break;
    case State::kPaste:
      if (!pasteGiven_) return;  // a paste under way is never cut short by a pause
      // A paste that was already announced ends here, and the rest of its buffer is discarded.
      paste_.Take();
      break;
    default:
      break;  // the rest of a sequence or character is not coming: swallowed
  }
  state_ = State::kGround;
}

void KeyDecoder::Step(std::uint8_t byte, std::vector<KeyEvent>& out) {
  switch (state_) {
    case State::kGround:
      Ground(byte, out);
      return;
    case State::kEscape:
      Escape(byte, out);
      return;
    case State::kEscapeEscape:
      EscapeEscape(byte, out);
      return;
    case State::kSequence:
      Sequence(byte, out);
      return;
    case State::kLinuxConsole:
      state_ = State::kGround;
      // The one byte after ESC [ [ names the key; a control or non-ASCII byte there is read as
      // ordinary input instead.
      if (BreaksSequence(byte)) {
        Ground(byte, out);
      } else {
        Emit(out, KeyForLinuxConsole(static_cast<char>(byte), alt_ ? shift::kAlt : 0));
      }
      return;
    case State::kMouse:
      // The report's bytes are raw values; only an ESC tells the report was cut short.
      if (byte == ascii::kEsc) {
        state_ = State::kEscape;
      } else if (--remaining_ == 0) {
        state_ = State::kGround;
      }
      return;
    case State::kString:
      if (byte == ascii::kBel) {
        state_ = State::kGround;
      } else if (byte == ascii::kEsc) {
        state_ = State::kStringEscape;
      } else {
        string_empty_ = false;
      }
      return;
    case State::kStringEscape:
      // ESC \ ends the string; ESC anything else ends it too and starts anew.
      state_ = State::kGround;
      if (byte != '\\') Escape(byte, out);
      return;
    case State::kUtf8:
      Utf8(byte, out);
      return;
    case State::kPaste:
      PasteByte(byte, out);
      return;
  }
}

void KeyDecoder::Ground(std::uint8_t byte, std::vector<KeyEvent>& out) {
  if (byte == ascii::kEsc) {
    state_ = State::kEscape;
  } else if (byte < 0x80) {
    Emit(out, KeyForByte(byte, 0, dialect_));
  } else {
    StartUtf8(byte);
  }
}

void KeyDecoder::Escape(std::uint8_t byte, std::vector<KeyEvent>& out) {
  switch (byte) {
    case ascii::kEsc:
      state_ = State::kEscapeEscape;
      return;
    case '[':
    case 'O':
      StartSequence(static_cast<char>(byte), false);
      return;
    case ']':
    case 'P':
    case '_':
      StartString(static_cast<char>(byte));
      return;
    default:
      break;
  }
  // Any other byte after ESC is Alt plus that key, so ESC a gives Alt+a.
  state_ = State::kGround;
  if (byte < 0x80) {
    Emit(out, KeyForByte(byte, shift::kAlt, dialect_));
  } else {
    StartUtf8(byte);  // Alt + a character: the character alone
  }
}

void KeyDecoder::EscapeEscape(std::uint8_t byte, std::vector<KeyEvent>& out) {
  if (byte == '[' || byte == 'O') {
    StartSequence(static_cast<char>(byte), true);
    return;
  }
  // ESC ESC followed by anything but [ or O is Alt+Esc, and that byte is then read afresh.
  Emit(out, pckeys::TypeAscii(ascii::kEsc, shift::kAlt));
  state_ = State::kGround;
  Ground(byte, out);
}

void KeyDecoder::StartSequence(char introducer, bool alt) {
  state_ = State::kSequence;
  introducer_ = introducer;
  alt_ = alt;
  body_.clear();
  overlong_ = false;
}

void KeyDecoder::StartString(char introducer) {
  state_ = State::kString;
  introducer_ = introducer;
  string_empty_ = true;
}

void KeyDecoder::Sequence(std::uint8_t byte, std::vector<KeyEvent>& out) {
  if (BreaksSequence(byte)) {
    state_ = State::kGround;
    Ground(byte, out);
    return;
  }
  const char c = static_cast<char>(byte);
  if (!EndsSequence(body_, c)) {
    // Past kMaxSequence bytes the sequence is still read up to its final byte, but overlong_ makes
    // it produce nothing.
    if (body_.size() < kMaxSequence) {
      body_.push_back(c);
    } else {
      overlong_ = true;
    }
    return;
  }
  state_ = State::kGround;
  if (!overlong_) FinishSequence(c, out);
}

void KeyDecoder::FinishSequence(char final, std::vector<KeyEvent>& out) {
  // ESC [ 200 ~ opens a bracketed paste; every byte after it goes to paste_ until paste_.Feed
  // reports the end.
  if (introducer_ == '[' && body_ == "200" && final == '~') {
    state_ = State::kPaste;
    pasteGiven_ = false;
    return;
  }
  if (introducer_ == '[' && body_.empty()) {
    if (final == 'M') {  // a mouse report: three raw bytes follow
      state_ = State::kMouse;
      remaining_ = 3;
      return;
    }
    // ESC [ [ with an empty body waits for one more byte to name the key.
    if (final == '[') {
      state_ = State::kLinuxConsole;
      return;
    }
  }
  const std::optional<ControlSequence> seq = ParseControlSequence(introducer_, body_, final);
  if (!seq) return;
  if (!alt_ && IsKittyEsc(*seq)) {
    state_ = State::kEscape;  // what a lone ESC byte would be: Esc, or the Alt of the next key
    return;
  }
  Emit(out, KeyForSequence(*seq, alt_ ? shift::kAlt : 0, dialect_));
}

// Pastes come out oldest first, and pastedPieces_ keeps the count of pieces still queued; with
// none queued, an empty Paste is returned.
Paste KeyDecoder::TakePaste() {
  if (pastes_.empty()) return {};
  Paste paste = std::move(pastes_.front());
  pastes_.pop_front();
  pastedPieces_ -= paste.pieces.size();
  return paste;
}

void KeyDecoder::PasteByte(std::uint8_t byte, std::vector<KeyEvent>& out) {
  const bool ended = paste_.Feed(byte);
  // A paste is queued and announced only once, when it ends or paste_ fills. Bytes that come after
  // a full buffer are still fed until the end, but they are discarded.
  if (!pasteGiven_ && (ended || paste_.full())) {
    pastes_.push_back(paste_.Take());
    pastedPieces_ += pastes_.back().pieces.size();
    out.push_back(KeyEvent{0, scan::kPaste, scan::kPaste, 0});
    pasteGiven_ = true;
  }
  if (ended) {
    paste_.Take();
    state_ = State::kGround;
  }
}

void KeyDecoder::StartUtf8(std::uint8_t lead) {
  const std::optional<utf8::Lead> start = utf8::LeadOf(lead);
  if (!start) {
    state_ = State::kGround;  // a stray continuation byte or one that never leads: dropped
    return;
  }
  remaining_ = start->continuation;
  codepoint_ = start->bits;
  // The least code point for this length is kept for the IsCharacter check once the character is
  // complete.
  min_codepoint_ = start->least;
  state_ = State::kUtf8;
}

void KeyDecoder::Utf8(std::uint8_t byte, std::vector<KeyEvent>& out) {
  if (!utf8::IsContinuation(byte)) {  // the character is broken off: dropped
    state_ = State::kGround;
    Ground(byte, out);
    return;
  }
  codepoint_ = utf8::Continue(codepoint_, byte);
  // The character is checked and emitted only when its last continuation byte arrives.
  if (--remaining_ > 0) return;
  state_ = State::kGround;
  if (!utf8::IsCharacter(codepoint_, min_codepoint_)) return;
  // A character with no code page 437 form still yields a key, with scan code kNoCodePageForm.
  if (auto key = pckeys::TypeCharacter(codepoint_)) {
    out.push_back(*key);
  } else {
    out.push_back(KeyEvent{0, scan::kNoCodePageForm, scan::kNoCodePageForm, 0});
  }
}

}  // namespace tg
