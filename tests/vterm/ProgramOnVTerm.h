#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vterm/VTermTerminal.h"

// The real program on a pseudo-terminal whose other side is a terminal
// emulator, as in a terminal window: what the program writes is shown by
// libvterm, and what libvterm answers (a cursor position report) goes back
// to the program as input. The test types with Type() and reads the screen
// from term() after Pump()ing the program's output into it.
class ProgramOnVTerm {
 public:
  // A resource limit (setrlimit) and its value, soft and hard.
  using Limit = std::pair<int, rlim_t>;

  struct Setup {
    bool utf8 = true;              // the terminal decodes UTF-8
    std::vector<std::string> env;  // NAME=VALUE set for the program
    bool altScreen = true;         // the terminal has an alternate screen
    std::vector<Limit> limits;     // resource limits lowered for the program
  };

  // Starts the program with no arguments, in a terminal that decodes UTF-8
  // or not, with the variables `env` (NAME=VALUE) set.
  explicit ProgramOnVTerm(bool utf8 = true, const std::vector<std::string>& env = {})
      : ProgramOnVTerm(Setup{utf8, env, true, {}}) {}
  explicit ProgramOnVTerm(const Setup& setup);
  ~ProgramOnVTerm();  // a program still running is killed
  ProgramOnVTerm(const ProgramOnVTerm&) = delete;
  ProgramOnVTerm& operator=(const ProgramOnVTerm&) = delete;

  VTermTerminal& term() { return term_; }
  const VTermTerminal& term() const { return term_; }
  pid_t pid() const { return pid_; }
  int master() const { return master_; }

  // Writes `bytes` as typed (or pasted) input.
  void Type(std::string_view bytes);

  // Presses a key on the terminal: the program gets the bytes that libvterm
  // sends for it in the modes the program has set.
  void Press(VTermKey key, VTermModifier mods = VTERM_MOD_NONE);

  // Pastes `text` as the terminal does: between its bracketed paste markers
  // if the program has turned them on.
  void Paste(std::string_view text);

  // Shows what the program has written within `timeout`, and sends the
  // terminal's answers back; true if anything came.
  bool Pump(std::chrono::milliseconds timeout);

  // Pumps until `done` holds; false after `patience` without it, and then
  // the screen is shown on standard error. The patience is generous: on a
  // loaded machine the sanitized program may take many seconds to start.
  bool WaitFor(const std::function<bool()>& done,
               std::chrono::milliseconds patience = std::chrono::seconds(60));
  bool WaitForText(int row, std::string_view text);  // row contains text
  bool WaitForScreen(std::string_view text);         // some row contains text
  bool Shows(std::string_view text) const;           // some row contains text now

  // Pumps until the program has ended; its wait status, or nothing after `patience`.
  std::optional<int> WaitForExit(std::chrono::milliseconds patience = std::chrono::seconds(60));

  // True when the program waits for a key with no time limit and the
  // terminal has shown all it wrote: nothing changes the screen before the
  // next key or signal, unless keys wait unread.
  bool WaitsForKey() const;
  // True when the program has read every byte typed so far. Bytes just typed
  // may still be on their way into its input queue: wait for a first effect
  // of them before asking.
  bool ReadAllTyped() const;
  // Shows what the program still writes, until it has read every key typed
  // and waits for the next; false after a minute (or once it has ended).
  bool Settle() {
    return WaitFor([&] { return ReadAllTyped() && WaitsForKey(); });
  }

  // Gets past the two title pages to the editor's label line.
  bool StartEditing();

  // Changes the window's size, as dragging its border does.
  void Resize(int rows, int cols);

  // The peak resident memory of the program so far, in kB (VmHWM).
  long PeakMemoryKb() const;

 private:
  VTermTerminal term_;
  int master_ = -1;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// The program under test.
std::string ProgramPath();
