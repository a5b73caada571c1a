#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "screenkit/Console.h"
#include "terminal/KeyDecoder.h"
#include "terminal/Renderer.h"
#include "terminal/SignalHandling.h"
#include "terminal/TerminalSession.h"
#include "terminal/TerminalSize.h"

namespace tg {

// Thrown by the console's constructor when the terminal shows a UTF-8
// character as several characters; the terminal has been given back. what()
// says so and how to mend it, in plain ASCII.
class TerminalNotUtf8 : public std::runtime_error {
 public:
  TerminalNotUtf8();
};

// The console on the real terminal: standard input and output.
//
// While it lives the terminal is in raw mode on the alternate screen, its
// keypad in transmit mode as TERM's terminfo entry says (TerminalSession,
// KeypadTransmitFor), its keys read in TERM's dialect, and the signals that
// concern it are caught (SignalWatch): Ctrl+C, Ctrl+Z and friends arrive as
// keys. At the start the terminal is asked whether it decodes UTF-8
// (ProbeUtf8).
//
// A resize, a resume after a stop, and the display's repaint request
// (Display::RequestRepaint) clear the terminal and paint every cell again,
// so that it shows exactly the display whatever else was written to it.
//
// A terminal smaller than 80 x 25 shows a short notice instead of the
// display. Keys typed meanwhile are read and kept, and handed out once the
// terminal is large enough again; only Esc 0 (Alt+0, the way around F10)
// ends the program from there: the terminal is given back and TerminalGone
// thrown, `byUser` set, so that unsaved work is rescued.
//
// Input is bounded: while kMaxWaitingKeys keys (and pasted characters)
// wait, the terminal is not read, so a long paste waits in the terminal's
// own buffer and then in the sender. No key is lost and none changes place.
// A bracketed paste comes as one key (see KeyDecoder) of at most
// kMaxWaitingKeys pieces.
//
// When the terminal goes away (end of input, or an I/O error on it), or the
// process is told to end (SIGHUP, SIGTERM and every other ending signal of
// SignalWatch: the handler only notes it and wakes the wait), the console
// gives the terminal back as far as it still can and throws TerminalGone from
// the call that found it, in the program's main flow; from then on it shows
// nothing more.
class TerminalConsole final : public Console {
 public:
  // Keys waiting to be taken beyond which the terminal is not read.
  static constexpr std::size_t kMaxWaitingKeys = 4096;
  static_assert(PasteReader::kMaxPieces == kMaxWaitingKeys, "a paste is bounded as keys are");

  // Throws std::runtime_error when standard input or output is not a
  // terminal or cannot be switched to raw mode, and TerminalNotUtf8.
  explicit TerminalConsole(DisplayMode mode);

  Display& display() override { return display_; }
  std::optional<KeyEvent> PollKey() override;
  Paste TakePaste() override { return decoder_.TakePaste(); }
  void CopyToClipboard(std::string_view utf8Text) override;
  void WaitForKey() override;
  void Present() override;
  Clock::time_point Now() override;
  void SleepFor(Clock::duration duration) override;

  // Gives the terminal back for good, as it was found, when the program ends
  // another way than through TerminalGone (an unexpected error); the console
  // shows nothing more.
  void GiveTerminalBack() noexcept;

 private:
  bool KeyReady() const;
  bool Reading() const { return keys_.size() + decoder_.pastedPieces() < kMaxWaitingKeys; }
  void TakeInput();
  void ReadInput();
  void Decode(std::string_view bytes);
  void EndIfAskedOnSizeNotice(const std::vector<KeyEvent>& keys);
  void FlushStaleEscape();
  int EscapeTimeoutMs();
  bool HandleSignals();
  void WriteOut(std::string_view bytes);
  [[noreturn]] void EndSession(int signal = 0, bool byUser = false);

  // Signals are caught before the terminal is taken over and released
  // after it is given back.
  SignalWatch signals_;
  TerminalSession session_;
  Display display_;
  Renderer renderer_;
  KeyDecoder decoder_;
  std::deque<KeyEvent> keys_;
  std::vector<KeyEvent> decoded_;
  Clock::time_point lastByte_;
  TerminalSize size_;
  bool screenUnknown_ = true;  // clear it and paint everything next time
  bool gone_ = false;          // the terminal has been given back for good
  unsigned repaintsDone_ = 0;  // the display's repaint requests answered
};

}  // namespace tg
