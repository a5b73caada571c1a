#pragma once

#include <csignal>

namespace tg {

// What the signal handlers have seen since the last look.
struct SignalNotes {
  bool resized = false;  // SIGWINCH: the terminal may have a new size
  bool resumed = false;  // SIGCONT: the screen content is unknown
  int ending = 0;        // the first ending signal (see SignalWatch); stays noted
};

// Catches, while it lives, the signals a full-screen program must answer, so
// that none ends it with the terminal left raw or the work lost:
//
//  - the ending signals, every signal whose default action ends the process
//    but the faults below (SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1,
//    SIGUSR2, SIGPIPE, SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,
//    SIGSYS, SIGTRAP, SIGSTKFLT and the real-time signals), are noted: the
//    program ends in its own time, after it has given the terminal back and
//    saved what it must, by EndBySignal(), so that it ends with the usual
//    status;
//  - SIGXFSZ is ignored, so that a write past the file size limit fails with
//    EFBIG and is reported like any failed write;
//  - the faults SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT give the terminal
//    back (TerminalSession) at once, run the fault hook (SetFaultHook), and
//    then take their default action, so the process ends with the usual
//    status or core dump; their handler runs on a stack of its own (of the
//    thread that made the watch), so a stack overflow is answered too;
//  - SIGTSTP gives the terminal back and stops the process; on SIGCONT the
//    terminal is taken over again and a resume is noted;
//  - SIGWINCH is noted.
//
// A signal ignored when the watch begins (nohup, a background job of a shell
// without job control) stays ignored.
//
// Every caught signal also makes wakeFd() readable, so a poll() on it ends.
// One watch may exist at a time; the previous handlers come back at its end.
class SignalWatch {
 public:
  // Throws std::runtime_error if the wake-up pipe cannot be made, and
  // std::logic_error if a watch already exists.
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // Readable after a signal; TakeNotes() empties it.
  int wakeFd() const;

  // The notes since the last call, cleared (all but `ending`).
  SignalNotes TakeNotes();

  // The ending signal noted so far, or 0.
  int ending() const;

  // Whether TakeNotes() would have something to say; no system call.
  bool AnyNotes() const;
};

// Ends the process by the default action of `signo` (one of the ending
// signals), whatever handler it has; for use once the terminal is back.
[[noreturn]] void EndBySignal(int signo);

// What a fault handler runs after it has given the terminal back and before
// the fault takes its default action, such as writing out unsaved work. It
// runs inside a signal handler after a fault, so it must be
// async-signal-safe and must not trust the heap. Set by the part of the
// program that has work to keep; nullptr for none.
using FaultHook = void (*)() noexcept;
void SetFaultHook(FaultHook hook);

}  // namespace tg
