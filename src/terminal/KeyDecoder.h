#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "screenkit/KeyEvent.h"
#include "screenkit/Paste.h"
#include "terminal/PasteReader.h"
#include "terminal/SequenceKeys.h"

namespace tg {

// Turns the bytes a terminal sends for the keyboard into PC key presses.
//
// A byte-level state machine: plain bytes are typed keys, UTF-8 characters
// their code page 437 codes, ESC + key is Alt+key, and CSI/SS3 sequences are
// parsed and looked up (see SequenceKeys.h), in the dialect of the terminal
// where terminals disagree. kitty's CSI 27 u is an ESC like any other:
// followed by a key, it makes that key an Alt key. Reports, OSC, DCS and APC
// strings and broken sequences are swallowed, never typed as text.
// A bracketed paste (CSI 200 ~ up to CSI 201 ~) is read as text, never as
// keys (PasteReader): it gives the key scan::kPaste, and its text waits for
// TakePaste(). A paste that outgrows PasteReader::kMaxPieces is given as
// far as it goes, and its rest dropped up to CSI 201 ~, or up to a pause of
// kEscTimeout.
// The result does not depend on how the input is split into Feed calls.
class KeyDecoder {
 public:
  // How long a lone ESC waits for a following byte before it counts as the Esc key.
  static constexpr std::chrono::milliseconds kEscTimeout{50};

  explicit KeyDecoder(KeyDialect dialect = KeyDialect::kXterm) : dialect_(dialect) {}

  // Feeds raw bytes; every complete key press is appended to `out`.
  void Feed(std::string_view bytes, std::vector<KeyEvent>& out);

  // True while bytes wait for more input (a lone ESC, an unfinished sequence or UTF-8 character,
  // the dropped rest of an over-long paste). A paste under way waits as long as it takes.
  bool pending() const {
    return state_ != State::kGround && !(state_ == State::kPaste && !pasteGiven_);
  }

  // The text of the oldest paste given as the key scan::kPaste and not yet taken.
  Paste TakePaste();

  // The pieces of the pastes given and not yet taken.
  std::size_t pastedPieces() const { return pastedPieces_; }

  // Called when nothing has followed for kEscTimeout: a lone ESC becomes the Esc key, ESC ESC
  // becomes Alt+Esc, an unfinished escape sequence or UTF-8 character is swallowed whole (never
  // emitted as text). ESC [, ESC O, ESC ], ESC P and ESC _ with nothing after them are the Alt
  // keys they look like (Alt+[, Alt+Shift+O, ...).
  void Flush(std::vector<KeyEvent>& out);

 private:
  enum class State {
    kGround,
    kEscape,        // ESC
    kEscapeEscape,  // ESC ESC: Alt+Esc, or Alt with a sequence to come
    kSequence,      // ESC [ or ESC O and the bytes after it
    kLinuxConsole,  // ESC [ [, the Linux console's F1..F5 prefix
    kMouse,         // the three bytes of a mouse report after ESC [ M
    kString,        // an OSC, DCS or APC string, up to BEL or ST
    kStringEscape,  // ESC inside such a string: ST if '\' follows
    kUtf8,          // the continuation bytes of a UTF-8 character
    kPaste,         // the text of a bracketed paste
  };

  // Sequences longer than this are swallowed up to their final byte.
  static constexpr std::size_t kMaxSequence = 64;

  void Step(std::uint8_t byte, std::vector<KeyEvent>& out);
  void Ground(std::uint8_t byte, std::vector<KeyEvent>& out);
  void Escape(std::uint8_t byte, std::vector<KeyEvent>& out);
  void EscapeEscape(std::uint8_t byte, std::vector<KeyEvent>& out);
  void Sequence(std::uint8_t byte, std::vector<KeyEvent>& out);
  void FinishSequence(char final, std::vector<KeyEvent>& out);
  void Utf8(std::uint8_t byte, std::vector<KeyEvent>& out);
  void StartSequence(char introducer, bool alt);
  void StartString(char introducer);
  void StartUtf8(std::uint8_t lead);
  void PasteByte(std::uint8_t byte, std::vector<KeyEvent>& out);

  KeyDialect dialect_;
  State state_ = State::kGround;
  char introducer_ = 0;    // of the sequence or string under way
  bool alt_ = false;       // an extra ESC came before the sequence
  std::string body_;       // bytes of the sequence between introducer and final byte
  bool overlong_ = false;  // the sequence outgrew kMaxSequence
  bool string_empty_ = true;
  int remaining_ = 0;  // bytes still to come of a mouse report or UTF-8 character
  char32_t codepoint_ = 0;
  char32_t min_codepoint_ = 0;  // the least code point needing this many bytes
  PasteReader paste_;
  bool pasteGiven_ = false;  // the paste under way was full and has been given
  std::deque<Paste> pastes_;
  std::size_t pastedPieces_ = 0;
};

}  // namespace tg
