// The terminal layer on a pseudo-terminal: raw mode in and out, and the
// console's answers to signals, resizes and a closed terminal, seen from the
// terminal's side.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "terminal/TerminalConsole.h"
#include "terminal/TerminalSession.h"

namespace tg {
namespace {

using namespace std::chrono_literals;
// A forked child on a loaded machine may wait long for a core; only a wait
// that ends without what it waits for is a failure.
constexpr auto kPatience = 60s;

std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The terminal's side of a pseudo-terminal, and everything written to it.
class Pty {
 public:
  explicit Pty(winsize size = {25, 80, 0, 0}) {
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
      throw std::runtime_error("openpty failed");
    }
    tcgetattr(slave_, &original_);
  }
  ~Pty() {
    CloseMaster();
    close(slave_);
  }

  int master() const { return master_; }
  int slave() const { return slave_; }
  const termios& original() const { return original_; }
  termios Modes() const {
    termios modes{};
    tcgetattr(slave_, &modes);
    return modes;
  }
  bool Raw() const {
    const termios modes = Modes();
    return (modes.c_lflag & (ECHO | ICANON | ISIG)) == 0 && (modes.c_iflag & (IXON | ICRNL)) == 0;
  }
  bool Restored() const {
    const termios modes = Modes();
    return modes.c_lflag == original_.c_lflag && modes.c_iflag == original_.c_iflag &&
           modes.c_oflag == original_.c_oflag;
  }

  void Type(std::string_view bytes) const {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void Resize(unsigned short cols, unsigned short rows) const {
    const winsize size{rows, cols, 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
  }
  void CloseMaster() {
    if (master_ >= 0) close(master_);
    master_ = -1;
  }

  // Reads until `part` has been written `times` times in all, or gives up.
  bool WaitForOutput(std::string_view part, std::size_t times = 1) {
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (Count(output_, part) < times) {
      if (std::chrono::steady_clock::now() > end) return false;
      pollfd fd{master_, POLLIN, 0};
      if (poll(&fd, 1, 50) <= 0) continue;
      char buffer[4096];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n > 0) output_.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
  }
  const std::string& output() const { return output_; }

 private:
  int master_ = -1;
  int slave_ = -1;
  termios original_{};
  std::string output_;
};

constexpr int kNotUtf8Status = 4;

// A program on the pseudo-terminal: a console showing "hello" that types
// every key it gets after it, and ends as the program does when its terminal
// goes: by the ending signal, or with status 1. It ends with kNotUtf8Status
// if the terminal does not decode UTF-8.
pid_t StartEcho(const Pty& pty) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  setpgid(0, 0);  // its own job, so that SIGTSTP stops it
  dup2(pty.slave(), STDIN_FILENO);
  dup2(pty.slave(), STDOUT_FILENO);
  close(pty.slave());
  close(pty.master());  // or closing it in the parent would not hang up
  try {
    TerminalConsole console(DisplayMode::kMono);
    console.display().WriteText("hello");
    for (;;) {
      console.WaitForKey();
      while (const auto key = console.PollKey()) {
        if (!key->extended())
          console.display().WriteText(std::string(1, static_cast<char>(key->ch)));
      }
    }
  } catch (const TerminalGone& gone) {
    if (gone.signal != 0) EndBySignal(gone.signal);
    _exit(1);
  } catch (const TerminalNotUtf8&) {
    _exit(kNotUtf8Status);
  } catch (...) {
  }
  _exit(99);
}

// The status of `pid` once it has ended or stopped; -1 if it does neither.
int WaitForStatus(pid_t pid) {
  const auto end = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG | WUNTRACED) == pid) return status;
    std::this_thread::sleep_for(10ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

TEST(TerminalSession, TakesTheTerminalOverAndGivesItBackOnce) {
  Pty pty;
  {
    TerminalSession session(pty.slave(), pty.slave());
    EXPECT_TRUE(pty.Raw());
    EXPECT_EQ(pty.Modes().c_cc[VMIN], 1);
    ASSERT_TRUE(pty.WaitForOutput(TerminalSession::kEnterSequence));
    EXPECT_THROW(TerminalSession(pty.slave(), pty.slave()), std::logic_error);

    session.Leave();
    EXPECT_TRUE(pty.Restored());
    TerminalSession::ReapplyTerminal();  // a late SIGCONT: the session is over
    EXPECT_TRUE(pty.Restored());
  }
  pty.Type("x");  // echoed by the restored terminal: all output is in once it is back
  ASSERT_TRUE(pty.WaitForOutput("x"));
  EXPECT_EQ(Count(pty.output(), TerminalSession::kLeaveSequence), 1u);
  EXPECT_EQ(
      pty.output().find(TerminalSession::kLeaveSequence) + TerminalSession::kLeaveSequence.size(),
      pty.output().size() - 1);
}

// The keypad's own strings go on last and come off first, and are kept
// where the restoring signal handlers find them.
TEST(TerminalSession, KeypadModeGoesOnLastAndComesOffFirst) {
  Pty pty;
  const KeypadTransmit rxvt{"\x1b=", "\x1b>"};
  const std::string enter = std::string(TerminalSession::kEnterSequence) + rxvt.on;
  const std::string leave = rxvt.off + std::string(TerminalSession::kLeaveSequence);
  const KeypadTransmit tooLong{std::string(KeypadTransmit::kMaxBytes + 1, 'x'), ""};
  EXPECT_THROW(TerminalSession(pty.slave(), pty.slave(), tooLong), std::logic_error);
  EXPECT_FALSE(pty.Raw());
  {
    TerminalSession session(pty.slave(), pty.slave(), rxvt);
    EXPECT_EQ(TerminalSession::EnterBytes(), enter);
    EXPECT_EQ(TerminalSession::LeaveBytes(), leave);
    ASSERT_TRUE(pty.WaitForOutput(enter));
    EXPECT_EQ(pty.output(), enter);
  }
  ASSERT_TRUE(pty.WaitForOutput(leave));
  EXPECT_EQ(pty.output(), enter + leave);
}

TEST(TerminalSession, RefusesWhatIsNotATerminal) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  EXPECT_THROW(TerminalSession(fds[0], fds[1]), std::runtime_error);
  close(fds[0]);
  close(fds[1]);
}

// Every stop gives the terminal back and every continue takes it over again:
// the handlers stay in place after the first round.
TEST(TerminalConsole, StopGivesTheTerminalBackAndContinueRepaints) {
  Pty pty;
  const pid_t pid = StartEcho(pty);
  ASSERT_TRUE(pty.WaitForOutput("hello"));
  EXPECT_TRUE(pty.Raw());

  for (std::size_t round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    kill(pid, SIGTSTP);
    const int stopped = WaitForStatus(pid);
    ASSERT_TRUE(WIFSTOPPED(stopped));
    EXPECT_TRUE(pty.WaitForOutput(TerminalSession::kLeaveSequence, round));
    EXPECT_TRUE(pty.Restored());

    kill(pid, SIGCONT);
    EXPECT_TRUE(pty.WaitForOutput(TerminalSession::kEnterSequence, round + 1));
    EXPECT_TRUE(pty.WaitForOutput("hello", round + 1));  // painted in full again
    EXPECT_TRUE(pty.Raw());
  }
  pty.Type("\x03");  // Ctrl+C is a key, not a signal
  pty.Type("k");
  EXPECT_TRUE(pty.WaitForOutput("k"));

  kill(pid, SIGTERM);
  const int ended = WaitForStatus(pid);
  ASSERT_TRUE(WIFSIGNALED(ended));
  EXPECT_EQ(WTERMSIG(ended), SIGTERM);
  EXPECT_TRUE(pty.WaitForOutput(TerminalSession::kLeaveSequence, 3));
  EXPECT_TRUE(pty.Restored());
}

// Esc alone is the Esc key once nothing follows it for a moment: it must not
// wait for the next key to be let through.
TEST(TerminalConsole, LoneEscArrivesWithoutAnotherKey) {
  Pty pty;
  const pid_t pid = StartEcho(pty);
  ASSERT_TRUE(pty.WaitForOutput("hello"));
  pty.Type("\x1b");
  EXPECT_TRUE(pty.WaitForOutput("\u2190"));  // the glyph of code 27, typed after "hello"
  kill(pid, SIGKILL);
  WaitForStatus(pid);
}

// The start-up question about UTF-8, answered by the terminal together with
// keys typed before and after the answer (all there before it is asked, so
// the answer is never late).
TEST(TerminalConsole, AsksWhetherTheTerminalDecodesUtf8AndKeepsKeysTypedMeanwhile) {
  {
    Pty pty;
    pty.Type("ab\x1b[2;2Rc");  // one column on: UTF-8
    const pid_t pid = StartEcho(pty);
    EXPECT_TRUE(pty.WaitForOutput("abc"));
    EXPECT_NE(pty.output().find("\x1b[6n"), std::string::npos);
    kill(pid, SIGKILL);
    WaitForStatus(pid);
  }
  {
    Pty pty;
    pty.Type("\x1b[1;5R\x1b[2;2R");  // Ctrl+F3 looks like a report, but of row 1
    const pid_t pid = StartEcho(pty);
    EXPECT_TRUE(pty.WaitForOutput("hello"));  // the program runs: the answer was the second
    kill(pid, SIGKILL);
    WaitForStatus(pid);
  }
  {
    Pty pty;
    pty.Type("ab\x1b[2;3Rc");  // two columns on: the two bytes showed as two characters
    const pid_t pid = StartEcho(pty);
    const int ended = WaitForStatus(pid);
    ASSERT_TRUE(WIFEXITED(ended));
    EXPECT_EQ(WEXITSTATUS(ended), kNotUtf8Status);
    EXPECT_TRUE(pty.Restored());
  }
}

TEST(TerminalConsole, SmallTerminalKeepsKeysUntilResizedAndHangupEnds) {
  Pty pty({20, 70, 0, 0});
  const pid_t pid = StartEcho(pty);
  ASSERT_TRUE(pty.WaitForOutput("at least 80 x 25 (now 70 x 20)."));
  pty.Type("abc");
  // The keys are read (the console stays responsive) but held back.
  pty.Resize(75, 22);
  kill(pid, SIGWINCH);
  ASSERT_TRUE(pty.WaitForOutput("(now 75 x 22)."));
  EXPECT_EQ(pty.output().find("hello"), std::string::npos);

  pty.Resize(80, 25);
  kill(pid, SIGWINCH);
  ASSERT_TRUE(pty.WaitForOutput("hello"));
  EXPECT_TRUE(pty.WaitForOutput("abc"));

  pty.CloseMaster();
  const int ended = WaitForStatus(pid);
  ASSERT_TRUE(WIFEXITED(ended));
  EXPECT_EQ(WEXITSTATUS(ended), 1);
}

// A paste into a terminal too small to take keys: the console stops reading
// once enough keys wait (the rest stays in the terminal), and still notices
// when the terminal goes away.
TEST(TerminalConsole, StopsReadingWhileKeysWaitAndStillNoticesAHangup) {
  Pty pty({20, 70, 0, 0});
  const pid_t pid = StartEcho(pty);
  ASSERT_TRUE(pty.WaitForOutput("(now 70 x 20)."));
  // More than the console takes in (it may overshoot by a read or two), as
  // much of it as the terminal holds.
  fcntl(pty.master(), F_SETFL, O_NONBLOCK);
  const std::string paste(TerminalConsole::kMaxWaitingKeys + 3 * 4096, 'a');
  ASSERT_GT(write(pty.master(), paste.data(), paste.size()), 0);
  const auto unread = [&] {
    int bytes = 0;
    ioctl(pty.slave(), FIONREAD, &bytes);
    return bytes;
  };
  // Until the console has stopped taking bytes.
  const auto end = std::chrono::steady_clock::now() + kPatience;
  for (int last = -1; unread() != last && std::chrono::steady_clock::now() < end;) {
    last = unread();
    std::this_thread::sleep_for(300ms);
  }
  EXPECT_GT(unread(), 0) << "the console read on although its keys were not taken";

  pty.CloseMaster();
  const int ended = WaitForStatus(pid);
  ASSERT_TRUE(WIFEXITED(ended));
  EXPECT_EQ(WEXITSTATUS(ended), 1);
}

}  // namespace
}  // namespace tg
