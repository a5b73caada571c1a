#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "screenkit/Console.h"
#include "terminal/KeyDecoder.h"
#include "terminal/Renderer.h"
#include "terminal/SignalHandling.h"
#include "terminal/TerminalSession.h"
#include "terminal/TerminalSize.h"

namespace tg {

// The console on the real terminal: standard input and output.
//
// While it lives the terminal is in raw mode on the alternate screen
// (TerminalSession) and the signals that concern it are caught
// (SignalWatch): Ctrl+C, Ctrl+Z and friends arrive as keys, a resize or a
// resume after a stop repaints the whole screen.
//
// A terminal smaller than 80 x 25 shows a short notice instead of the
// display. Keys typed meanwhile are read and kept, and handed out once the
// terminal is large enough again.
//
// When the terminal goes away (end of input, or an I/O error on it), or the
// process is told to end (SIGHUP, SIGTERM, SIGINT, SIGQUIT: the handler only
// notes it and wakes the wait), the console gives the terminal back as far as
// it still can and throws TerminalGone from the call that found it, in the
// program's main flow; from then on it shows nothing more.
class TerminalConsole final : public Console {
 public:
  // Throws std::runtime_error when standard input or output is not a
  // terminal or cannot be switched to raw mode.
  explicit TerminalConsole(ColorMode mode);

  Display& display() override { return display_; }
  std::optional<KeyEvent> PollKey() override;
  void WaitForKey() override;
  void Present() override;
  Clock::time_point Now() override;
  void SleepFor(Clock::duration duration) override;

 private:
  bool KeyReady() const;
  void ReadInput();
  void Decode(std::string_view bytes);
  void FlushStaleEscape();
  int EscapeTimeoutMs();
  bool HandleSignals();
  void WriteOut(std::string_view bytes);
  [[noreturn]] void EndSession(int signal = 0);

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
};

}  // namespace tg
