#include "terminal/TerminalConsole.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "terminal/ClipboardSequence.h"
#include "terminal/PcKeys.h"
#include "terminal/Utf8Probe.h"
#include "terminal/WriteToTerminal.h"

namespace tg {
namespace {

// Before a repaint of the whole screen: the modes the renderer relies on set
// again (another program may have changed them), and the screen cleared.
constexpr std::string_view kResetScreen =
    "\x1b[0m"         // default rendition
    "\x1b[r"          // no scrolling margins
    "\x1b[4l"         // replace, not insert
    "\x1b[20l"        // LF only moves down
    "\x1b[?6l"        // positions from the top-left corner
    "\x1b[?7l"        // autowrap off
    "\x1b(B\x0f"      // ASCII in G0, G0 in use
    "\x1b[H\x1b[2J";  // clear

constexpr const char* kNotUtf8Message =
    "tessellographer: this terminal does not decode UTF-8, so every box line and\n"
    "graphics character would show as two or three wrong characters.\n"
    "Start the terminal in a UTF-8 locale and run tessellographer in it again,\n"
    "for example with \"LANG=C.UTF-8 xterm\", or use \"uxterm\".\n";

// Waits for any of `fds` to be ready, at most `timeoutMs` (-1: no limit).
// A signal ends the wait early.
void WaitForAny(pollfd* fds, nfds_t count, int timeoutMs) {
  for (nfds_t i = 0; i < count; ++i) fds[i].revents = 0;
  poll(fds, count, timeoutMs);
}

int CeilMs(Console::Clock::duration duration) {
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(duration).count();
  return static_cast<int>(std::clamp<decltype(ms)>(ms, 0, INT_MAX));
}

}  // namespace

TerminalNotUtf8::TerminalNotUtf8() : std::runtime_error(kNotUtf8Message) {}

TerminalConsole::TerminalConsole(DisplayMode mode)
    : session_(STDIN_FILENO, STDOUT_FILENO, KeypadTransmitFor(std::getenv("TERM"))),
      renderer_(mode),
      decoder_(KeyDialectFor(std::getenv("TERM"))),
      lastByte_(Now()),
      size_(QueryTerminalSize(session_.outFd())) {
  const Utf8Answer answer = ProbeUtf8(session_.inFd(), session_.outFd());
  if (!answer.decodesUtf8) throw TerminalNotUtf8();  // the session gives the terminal back
  lastByte_ = Now();
  Decode(answer.typed);
}

// Reads only once the keys already read are taken: a key is handed out
// without a system call, and a long paste costs one read per buffer.
std::optional<KeyEvent> TerminalConsole::PollKey() {
  if (keys_.empty()) TakeInput();
  if (signals_.AnyNotes()) HandleSignals();
  if (!KeyReady()) return std::nullopt;
  const KeyEvent key = keys_.front();
  keys_.pop_front();
  return key;
}

void TerminalConsole::WaitForKey() {
  Present();
  while (!KeyReady()) {
    // With the queue full only a signal (a resize) or the end of the
    // terminal can change anything: input is not asked for, a hang-up is
    // reported all the same.
    const bool reading = Reading();
    pollfd fds[] = {{signals_.wakeFd(), POLLIN, 0},
                    {session_.inFd(), static_cast<short>(reading ? POLLIN : 0), 0}};
    WaitForAny(fds, 2, reading ? EscapeTimeoutMs() : -1);
    if (!reading && (fds[1].revents & (POLLHUP | POLLERR)) != 0) EndSession();
    TakeInput();
    if (HandleSignals()) Present();
  }
}

void TerminalConsole::Present() {
  if (gone_) return;
  if (display_.repaints() != repaintsDone_) {
    repaintsDone_ = display_.repaints();
    screenUnknown_ = true;
  }
  if (!HoldsDisplay(size_)) {
    if (screenUnknown_) WriteOut(std::string(kResetScreen) + PaintSizeNotice(size_));
    screenUnknown_ = false;
    return;
  }
  std::string frame;
  if (screenUnknown_) {
    frame = kResetScreen;
    renderer_.Invalidate();
    screenUnknown_ = false;
  }
  frame += renderer_.Render(display_);
  WriteOut(frame);
}

// The clipboard is set where the frames go, after the frame of what led to
// it; a terminal that does not take OSC 52 ignores it.
void TerminalConsole::CopyToClipboard(std::string_view utf8Text) {
  if (gone_) return;
  Present();
  WriteOut(ClipboardSequence(utf8Text));
}

Console::Clock::time_point TerminalConsole::Now() {
  return Clock::now();
}

void TerminalConsole::SleepFor(Clock::duration duration) {
  Present();
  const Clock::time_point end = Now() + duration;
  for (Clock::time_point now = Now(); now < end; now = Now()) {
    pollfd wake{signals_.wakeFd(), POLLIN, 0};
    WaitForAny(&wake, 1, CeilMs(end - now));
    if (HandleSignals()) Present();
  }
}

bool TerminalConsole::KeyReady() const {
  return !keys_.empty() && HoldsDisplay(size_);
}

void TerminalConsole::TakeInput() {
  ReadInput();
  FlushStaleEscape();
}

// Reads what has arrived without blocking, while there is room for the keys:
// the terminal's reads block until a byte is there, so only after poll() has
// found the input readable.
void TerminalConsole::ReadInput() {
  while (Reading()) {
    pollfd input{session_.inFd(), POLLIN, 0};
    WaitForAny(&input, 1, 0);
    if (input.revents == 0) return;
    if ((input.revents & POLLIN) == 0) EndSession();  // hung up, nothing left to read
    char buffer[4096];
    const ssize_t n = read(session_.inFd(), buffer, sizeof buffer);
    if (n == 0) EndSession();
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) return;
      EndSession();
    }
    lastByte_ = Now();
    Decode(std::string_view(buffer, static_cast<std::size_t>(n)));
    EndIfAskedOnSizeNotice(decoded_);
    if (static_cast<std::size_t>(n) < sizeof buffer) return;
  }
}

void TerminalConsole::Decode(std::string_view bytes) {
  decoded_.clear();
  decoder_.Feed(bytes, decoded_);
  keys_.insert(keys_.end(), decoded_.begin(), decoded_.end());
}

// The size is asked afresh: a resize that made room may not have been
// answered yet, and then Esc 0 is a key for the editor.
void TerminalConsole::EndIfAskedOnSizeNotice(const std::vector<KeyEvent>& keys) {
  const KeyEvent leave = *pckeys::Press(scan::kDigit0, shift::kAlt);
  if (std::find(keys.begin(), keys.end(), leave) == keys.end()) return;
  if (HoldsDisplay(QueryTerminalSize(session_.outFd()))) return;
  EndSession(0, /*byUser=*/true);
}

// A lone Esc (or any unfinished sequence) counts as typed once nothing has
// followed it for the decoder's time-out. While the input is not read, what
// follows may be waiting in the terminal's buffer: nothing counts as typed.
void TerminalConsole::FlushStaleEscape() {
  if (!Reading() || !decoder_.pending() || Now() - lastByte_ < KeyDecoder::kEscTimeout) return;
  decoded_.clear();
  decoder_.Flush(decoded_);
  keys_.insert(keys_.end(), decoded_.begin(), decoded_.end());
}

// How long to wait for input: until the pending sequence's time-out, or
// without limit.
int TerminalConsole::EscapeTimeoutMs() {
  if (!decoder_.pending()) return -1;
  return CeilMs(KeyDecoder::kEscTimeout - (Now() - lastByte_));
}

// Answers what the signal handlers noted; true when the screen must be
// painted again.
bool TerminalConsole::HandleSignals() {
  const SignalNotes notes = signals_.TakeNotes();
  if (notes.ending != 0) EndSession(notes.ending);
  if (!notes.resized && !notes.resumed) return false;
  size_ = QueryTerminalSize(session_.outFd());
  screenUnknown_ = true;
  return true;
}

void TerminalConsole::WriteOut(std::string_view bytes) {
  // A terminal that takes no output must not keep an ending signal waiting.
  const bool written = WriteToTerminal(session_.outFd(), bytes, [this] {
    if (signals_.ending() != 0) EndSession(signals_.ending());
  });
  if (!written) EndSession();
}

void TerminalConsole::GiveTerminalBack() noexcept {
  session_.Leave();
  gone_ = true;
}

void TerminalConsole::EndSession(int signal, bool byUser) {
  GiveTerminalBack();
  throw TerminalGone{signal, byUser};
}

}  // namespace tg
