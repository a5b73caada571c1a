/*
 * Takes the terminal over and gives it back, keeping all that restoring needs in one global
 * SessionState so that signal handlers, std::atexit, the terminate handler and a sanitizer's death
 * callback can restore it without allocating. The constructor fills that state and switches to raw
 * mode with every signal blocked. Leave clears `alive` and then restores. RestoreTerminal and
 * ReapplyTerminal flip `applied`, so two restores or two reapplies write their bytes once. A
 * second session is refused while `alive` is set.
 */
#include "terminal/TerminalSession.h"

#include <signal.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// Set for AddressSanitizer or UndefinedBehaviorSanitizer builds, so that RestoreOnEveryExit can
// also register the sanitizer's death callback.
#define TG_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define TG_SANITIZED 1
#endif
#endif
#ifdef TG_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace tg {
namespace {

// Bytes kept where a signal handler can write them: no allocation, no object
// that could be half changed.
template <std::size_t N>
struct FixedBytes {
  std::array<char, N> bytes{};
  std::size_t size = 0;

  // Does no bounds check: the sum of the two sizes must not exceed N, which the constructor
  // ensures by checking each keypad string against KeypadTransmit::kMaxBytes before calling.
  void Set(std::string_view first, std::string_view second) {
    size = first.size() + second.size();
    // The inner copy writes `first` and returns its end, where the outer copy puts `second`: a
    // first of 3 bytes and a second of 2 fill bytes 0 to 4, and size becomes 5.
    std::copy(second.begin(), second.end(), std::copy(first.begin(), first.end(), bytes.begin()));
  }
  std::string_view view() const { return {bytes.data(), size}; }
};

// Everything RestoreTerminal() and ReapplyTerminal() need, fixed at entry.
// Signal handlers read it, so it lives outside any object.
struct SessionState {
  int inFd = -1;
  int outFd = -1;
  FixedBytes<TerminalSession::kEnterSequence.size() + KeypadTransmit::kMaxBytes> enter;
  FixedBytes<TerminalSession::kLeaveSequence.size() + KeypadTransmit::kMaxBytes> leave;
  termios original{};
  termios raw{};
  std::atomic<bool> alive{false};    // from construction until Leave()
  std::atomic<bool> applied{false};  // our modes are on the terminal now
};
static_assert(std::atomic<bool>::is_always_lock_free, "flags are touched by signal handlers");

SessionState g_session;
// Chained by RestoreOnTerminate after the terminal is restored.
std::terminate_handler g_previousTerminate = nullptr;

// Async-signal-safe: gives up on any error but an interruption.
void WriteAll(int fd, std::string_view bytes) noexcept {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // A zero or failed write ends the loop; a partial write only advances the view and tries
    // again.
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Runs `action` with every signal held back, so that no handler sees the
// terminal half switched.
template <typename Action>
void WithSignalsBlocked(Action action) {
  sigset_t all;
  sigset_t previous;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &previous);
  action();
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

// VMIN 1 with VTIME 0 makes a read block until at least one byte has arrived; ISIG off is why
// Ctrl+C and Ctrl+Z come as bytes.
termios RawModeOf(termios mode) {
  mode.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  mode.c_oflag &= ~OPOST;
  mode.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  mode.c_cflag &= ~(CSIZE | PARENB);
  mode.c_cflag |= CS8;
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  return mode;
}

void RestoreOnExit() {
  WithSignalsBlocked([] { TerminalSession::RestoreTerminal(); });
}

[[noreturn]] void RestoreOnTerminate() {
  RestoreOnExit();
  // If the previous handler returns, abort() keeps this function from returning.
  if (g_previousTerminate != nullptr) g_previousTerminate();
  std::abort();
}

// std::exit() from anywhere, an uncaught exception, and a sanitizer's report
// (which ends the process without a signal) all give the terminal back.
void RestoreOnEveryExit() {
  // Registered once per process, because atexit entries cannot be removed; for a later session the
  // hooks do nothing unless `applied` is set.
  static bool registered = false;
  if (registered) return;
  registered = true;
  std::atexit(RestoreOnExit);
  g_previousTerminate = std::set_terminate(RestoreOnTerminate);
#ifdef TG_SANITIZED
  __sanitizer_set_death_callback(RestoreOnExit);
#endif
}

// Reads errno when called, so it must come right after the failing call.
std::runtime_error SystemError(const std::string& what) {
  return std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

TerminalSession::TerminalSession(int inFd, int outFd, const KeypadTransmit& keypad)
    : inFd_(inFd), outFd_(outFd) {
  // All the checks come before any terminal state is touched, so a throw here leaves the terminal
  // unchanged.
  if (g_session.alive) throw std::logic_error("the terminal is already taken over");
  if (keypad.on.size() > KeypadTransmit::kMaxBytes ||
      keypad.off.size() > KeypadTransmit::kMaxBytes) {
    throw std::logic_error("the keypad transmit strings are too long");
  }
  if (!isatty(inFd) || !isatty(outFd)) {
    throw std::runtime_error("standard input and output must be a terminal");
  }
  termios original{};
  if (tcgetattr(inFd, &original) != 0) throw SystemError("cannot read the terminal modes");
  RestoreOnEveryExit();

  bool entered = false;
  WithSignalsBlocked([&] {
    g_session.inFd = inFd;
    g_session.outFd = outFd;
    g_session.original = original;
    g_session.raw = RawModeOf(original);
    g_session.enter.Set(kEnterSequence, keypad.on);
    g_session.leave.Set(keypad.off, kLeaveSequence);
    // On failure `alive` and `applied` stay false, so no hook restores a terminal that was never
    // changed, and `entered` stays false so the constructor throws.
    if (tcsetattr(inFd, TCSANOW, &g_session.raw) != 0) return;
    // Both flags are set before the entry bytes go out, so a deadly signal arriving just after
    // unblocking restores the terminal.
    g_session.alive = true;
    g_session.applied = true;
    WriteAll(outFd, g_session.enter.view());
    entered = true;
  });
  if (!entered) throw SystemError("cannot switch the terminal to raw mode");
}

TerminalSession::~TerminalSession() {
  Leave();
}

void TerminalSession::Leave() noexcept {
  WithSignalsBlocked([] {
    // Clearing `alive` first makes later Leave calls do nothing and makes ReapplyTerminal ignore
    // any later continue.
    if (!g_session.alive.exchange(false)) return;
    RestoreTerminal();
  });
}

std::string_view TerminalSession::EnterBytes() noexcept {
  return g_session.enter.view();
}

std::string_view TerminalSession::LeaveBytes() noexcept {
  return g_session.leave.view();
}

void TerminalSession::RestoreTerminal() noexcept {
  if (!g_session.applied.exchange(false)) return;
  // errno is saved and put back because a signal handler may interrupt code that is about to read
  // it.
  const int savedErrno = errno;
  WriteAll(g_session.outFd, g_session.leave.view());
  // TCSAFLUSH drops input not yet read, so keys typed in raw mode are not handed to the shell.
  tcsetattr(g_session.inFd, TCSAFLUSH, &g_session.original);
  errno = savedErrno;
}

void TerminalSession::ReapplyTerminal() noexcept {
  if (!g_session.alive) return;
  const int savedErrno = errno;
  tcsetattr(g_session.inFd, TCSANOW, &g_session.raw);
  // Raw mode is set again every time, but the entry bytes are written only after a restore: a stop
  // clears `applied`, and the continue that follows writes them once.
  if (!g_session.applied.exchange(true)) WriteAll(g_session.outFd, g_session.enter.view());
  errno = savedErrno;
}

}  // namespace tg
