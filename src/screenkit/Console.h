#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "screenkit/Display.h"
#include "screenkit/KeyEvent.h"
#include "screenkit/Paste.h"

namespace tg {

// Thrown by a console whose terminal has gone: hung up or closed (end of
// input, a read or write error: `signal` 0), or the process told to end by
// SIGHUP, SIGTERM or another signal that ends a process (`signal`). The
// terminal has been given back already; the catcher may save what is unsaved
// and then end the process (with that signal's default action when there is
// one). Not a std::exception, so that no recovery code catches it on the way.
//
// Also thrown when the user ends the program from where the editor cannot
// be shown (Esc 0 while the terminal is too small): `byUser` is then true,
// `signal` 0, and the terminal has been given back all the same.
struct TerminalGone {
  int signal = 0;
  bool byUser = false;
};

// What the editor needs of the machine it runs on: a display to write into,
// key presses, and a clock. The real terminal and the headless test harness
// each provide one.
class Console {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~Console() = default;

  virtual Display& display() = 0;

  // The next key press that has arrived, without waiting. A paste comes in
  // order with the keys as the key scan::kPaste; TakePaste() then gives its
  // text, one paste for each such key, in order.
  virtual std::optional<KeyEvent> PollKey() = 0;
  virtual Paste TakePaste() { return {}; }

  // Puts `utf8Text` on the clipboard of the terminal, where the terminal
  // lets programs set it; nothing on the display changes.
  virtual void CopyToClipboard(std::string_view /*utf8Text*/) {}

  // Shows the display, then blocks until a key press may have arrived.
  virtual void WaitForKey() = 0;

  // Shows the display as it is now.
  virtual void Present() = 0;

  // A clock that never jumps, and a pause on it (the display is shown first).
  virtual Clock::time_point Now() = 0;
  virtual void SleepFor(Clock::duration duration) = 0;
};

}  // namespace tg
