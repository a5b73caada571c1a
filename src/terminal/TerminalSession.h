#pragma once

#include <termios.h>
#include <unistd.h>

#include <string_view>

#include "terminal/KeypadTransmit.h"

namespace tg {

// The terminal taken over for the editor: raw mode on the input, and on the
// output the alternate screen with autowrap off and the richer key reports
// (kitty keyboard protocol "disambiguate", xterm modifyOtherKeys level 1, and
// Alt keys as ESC + key in xterm: metaSendsEscape and altSendsEscape, whose
// own settings are saved first and restored on leaving), keypad transmit
// mode, and bracketed paste, so that pasted text is marked as such and
// never read as keys.
//
// Raw mode means every key arrives as bytes: no echo, no line editing, no
// signals from Ctrl+C, Ctrl+Z or Ctrl+\, no flow control from Ctrl+S and
// Ctrl+Q, Enter as 13. A read blocks until at least one byte is there, so the
// console reads only after poll() has said the input is readable.
//
// Whatever happens, the terminal is left as it was found: at destruction, at
// std::exit(), on an uncaught exception, and (through SignalWatch) on a
// deadly signal. The restoring bytes and the original termios are kept from
// the start so that RestoreTerminal() needs nothing but write() and
// tcsetattr(), both safe in a signal handler.
//
// One session may exist at a time.
class TerminalSession {
 public:
  // Bytes written on entry, before the keypad's, and on leaving, after the
  // keypad's (leaving undoes entry in reverse). The screen is cleared before
  // the alternate screen is left, so that a terminal without one (screen's
  // default) shows the shell's prompt on a clean screen, not over the picture.
  static constexpr std::string_view kEnterSequence =
      "\x1b[?1049h"       // alternate screen
      "\x1b[?7l"          // autowrap off
      "\x1b[0m"           // default rendition
      "\x1b[H\x1b[2J"     // clear
      "\x1b[>1u"          // kitty keyboard protocol: disambiguate
      "\x1b[>4;1m"        // xterm modifyOtherKeys level 1
      "\x1b[?1036;1039s"  // XTSAVE: xterm's metaSendsEscape and altSendsEscape ...
      "\x1b[?1036;1039h"  // ... both on, so that Alt+key is ESC + key
      "\x1b[?2004h";      // bracketed paste: a paste is text, never keys
  static constexpr std::string_view kLeaveSequence =
      "\x1b[?2004l"       // no bracketed paste
      "\x1b[?1036;1039r"  // XTRESTORE: metaSendsEscape and altSendsEscape as they were
      "\x1b[<u"           // pop the kitty keyboard flags
      "\x1b[>4m"          // modifyOtherKeys back to its default
      "\x1b[0 q"          // default cursor shape
      "\x1b[?25h"         // cursor visible
      "\x1b[0m"           // default rendition
      "\x1b[?7h"          // autowrap on
      "\x1b[H\x1b[2J"     // clear
      "\x1b[?1049l";      // main screen

  // Takes over the terminal on `inFd` (termios) and `outFd` (output), with
  // `keypad` as the terminal's keypad transmit mode. Throws
  // std::runtime_error when either is not a terminal or its modes cannot be
  // read or set, and std::logic_error if a session already exists or a
  // keypad string is longer than KeypadTransmit::kMaxBytes.
  explicit TerminalSession(int inFd = STDIN_FILENO, int outFd = STDOUT_FILENO,
                           const KeypadTransmit& keypad = XtermKeypadTransmit());
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Gives the terminal back for good; later calls do nothing.
  void Leave() noexcept;

  // All the bytes written on entry and on leaving, keypad included.
  static std::string_view EnterBytes() noexcept;
  static std::string_view LeaveBytes() noexcept;

  int inFd() const { return inFd_; }
  int outFd() const { return outFd_; }

  // Async-signal-safe. Puts the terminal back as it was found, if the
  // session has it; the session stays alive (see ReapplyTerminal).
  static void RestoreTerminal() noexcept;

  // Async-signal-safe. Takes the terminal over again after RestoreTerminal()
  // (a stop and continue), and sets raw mode again in any case (a shell may
  // have changed it while the process was stopped). Does nothing once the
  // session has been left. The screen content is then unknown.
  static void ReapplyTerminal() noexcept;

 private:
  int inFd_;
  int outFd_;
};

}  // namespace tg
