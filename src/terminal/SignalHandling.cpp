#include "terminal/SignalHandling.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "terminal/TerminalSession.h"

namespace tg {
namespace {

// The signals whose default action ends the process, but SIGKILL, SIGXFSZ and
// the faults; the real-time signals (ForEachEndingSignal) end it too.
constexpr std::array kEndingSignals = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,   SIGUSR1, SIGUSR2,
                                       SIGPIPE, SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF, SIGPOLL,
                                       SIGPWR,  SIGSYS,  SIGTRAP, SIGSTKFLT};
constexpr std::array kFaultSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::array kNotedSignals = {SIGTSTP, SIGCONT, SIGWINCH};

template <typename Each>
void ForEachEndingSignal(Each each) {
  for (int signo : kEndingSignals) each(signo);
  for (int signo = SIGRTMIN; signo <= SIGRTMAX; ++signo) each(signo);
}

// Handlers reach these, so they live outside any object.
std::atomic<bool> g_resized{false};
std::atomic<bool> g_resumed{false};
std::atomic<int> g_ending{0};
std::atomic<FaultHook> g_faultHook{nullptr};
static_assert(std::atomic<FaultHook>::is_always_lock_free, "a fault handler reads the hook");
int g_wakeRead = -1;
int g_wakeWrite = -1;
// The faults run on a stack of their own, so that a stack overflow (a SIGSEGV
// with no stack left to run a handler on) still gives the terminal back and
// keeps the work. Not on the heap: the heap may be what broke.
alignas(16) char g_faultStack[256 * 1024];
stack_t g_previousStack{};
std::array<struct sigaction, NSIG> g_previous{};  // by signal number

void Wake() {
  const char byte = 0;
  // A full pipe is already readable: nothing is lost.
  [[maybe_unused]] const ssize_t n = write(g_wakeWrite, &byte, 1);
}

// While one handler runs, the others that touch the terminal wait.
sigset_t HeldDuringHandlers() {
  sigset_t held;
  sigemptyset(&held);
  ForEachEndingSignal([&held](int signo) { sigaddset(&held, signo); });
  for (int signo : kNotedSignals) sigaddset(&held, signo);
  return held;
}

void SetHandler(int signo, void (*handler)(int), int flags, struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  action.sa_mask = HeldDuringHandlers();
  sigaction(signo, &action, previous);
}

// A signal ignored when the program started (nohup, a background job of a
// shell without job control) stays ignored.
void SetHandlerUnlessIgnored(int signo, void (*handler)(int), int flags,
                             struct sigaction* previous) {
  SetHandler(signo, handler, flags, previous);
  if (previous->sa_handler == SIG_IGN) sigaction(signo, previous, nullptr);
}

// Takes the default action of `signo` now.
void RaiseDefault(int signo) {
  SetHandler(signo, SIG_DFL, 0, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signo);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signo);
}

// The program ends in its own time: it gives the terminal back and saves
// what is unsaved outside any handler.
void OnEnding(int signo) {
  const int savedErrno = errno;
  int none = 0;
  g_ending.compare_exchange_strong(none, signo);
  Wake();
  errno = savedErrno;
}

void OnFault(int signo) {
  TerminalSession::RestoreTerminal();
  // A second fault inside the hook (the state it reads may be what broke)
  // goes straight to its default action.
  static volatile sig_atomic_t faulted = 0;
  if (faulted == 0) {
    faulted = 1;
    if (const FaultHook hook = g_faultHook.load()) hook();
  }
  RaiseDefault(signo);
}

void OnContinue(int) {
  const int savedErrno = errno;
  TerminalSession::ReapplyTerminal();
  g_resumed = true;
  Wake();
  errno = savedErrno;
}

void OnStop(int signo) {
  const int savedErrno = errno;
  TerminalSession::RestoreTerminal();
  RaiseDefault(signo);  // stopped here until SIGCONT
  SetHandler(signo, OnStop, SA_RESTART, nullptr);
  // The SIGCONT handler runs only once this one has returned, and not at
  // all in an orphaned process group, where the stop is ignored.
  OnContinue(SIGCONT);
  errno = savedErrno;
}

void OnResize(int) {
  const int savedErrno = errno;
  g_resized = true;
  Wake();
  errno = savedErrno;
}

}  // namespace

SignalWatch::SignalWatch() {
  if (g_wakeRead >= 0) throw std::logic_error("signals are already being watched");
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("cannot make a pipe for signals: ") +
                             std::strerror(errno));
  }
  g_wakeRead = fds[0];
  g_wakeWrite = fds[1];
  g_resized = false;
  g_resumed = false;
  g_ending = 0;

  ForEachEndingSignal(
      [](int signo) { SetHandlerUnlessIgnored(signo, OnEnding, 0, &g_previous[signo]); });
  const stack_t faultStack{.ss_sp = g_faultStack, .ss_flags = 0, .ss_size = sizeof g_faultStack};
  sigaltstack(&faultStack, &g_previousStack);
  for (int signo : kFaultSignals) {
    SetHandler(signo, OnFault, SA_RESETHAND | SA_ONSTACK, &g_previous[signo]);
  }
  SetHandlerUnlessIgnored(SIGTSTP, OnStop, SA_RESTART, &g_previous[SIGTSTP]);
  SetHandler(SIGCONT, OnContinue, SA_RESTART, &g_previous[SIGCONT]);
  SetHandler(SIGWINCH, OnResize, SA_RESTART, &g_previous[SIGWINCH]);
  SetHandler(SIGXFSZ, SIG_IGN, 0, &g_previous[SIGXFSZ]);
}

SignalWatch::~SignalWatch() {
  ForEachEndingSignal([](int signo) { sigaction(signo, &g_previous[signo], nullptr); });
  for (int signo : kFaultSignals) sigaction(signo, &g_previous[signo], nullptr);
  for (int signo : kNotedSignals) sigaction(signo, &g_previous[signo], nullptr);
  sigaction(SIGXFSZ, &g_previous[SIGXFSZ], nullptr);
  sigaltstack(&g_previousStack, nullptr);
  close(g_wakeRead);
  close(g_wakeWrite);
  g_wakeRead = g_wakeWrite = -1;
}

int SignalWatch::wakeFd() const {
  return g_wakeRead;
}

bool SignalWatch::AnyNotes() const {
  return g_resized || g_resumed || g_ending.load() != 0;
}

SignalNotes SignalWatch::TakeNotes() {
  // Empty the pipe first: a signal after this point leaves it readable again.
  char buffer[64];
  while (read(g_wakeRead, buffer, sizeof buffer) > 0) {
  }
  return SignalNotes{.resized = g_resized.exchange(false),
                     .resumed = g_resumed.exchange(false),
                     .ending = g_ending.load()};
}

int SignalWatch::ending() const {
  return g_ending.load();
}

void SetFaultHook(FaultHook hook) {
  g_faultHook = hook;
}

void EndBySignal(int signo) {
  RaiseDefault(signo);
  std::_Exit(128 + signo);  // a signal that was ignored from the start
}

}  // namespace tg
