/*
 * Runs the program under test on a pseudo-terminal whose other side is a libvterm emulator. The
 * constructor forks the child with a 25 by 80 window, its environment and its limits. Type writes
 * input to the master side; Pump reads the program's output into the emulator and writes its
 * answers back; WaitFor repeats Pump until a condition holds. WaitsForKey and ReadAllTyped read
 * /proc and the terminal's input queue to tell when the program is idle, and the destructor kills
 * and reaps a child whose status WaitForExit has not collected.
 */
#include "vterm/ProgramOnVTerm.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <thread>

std::string ProgramPath() {
  return TG_PROGRAM;
}

// The emulator's size matches the kernel's window size below, so the program and the emulator
// agree on 25 by 80.
ProgramOnVTerm::ProgramOnVTerm(const Setup& setup) : term_(25, 80, setup.utf8, setup.altScreen) {
  winsize size{25, 80, 0, 0};
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    // Runs only in the child before exec, so the test process's own environment is unchanged.
    for (const std::string& setting : setup.env) {
      const std::size_t equals = setting.find('=');
      setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
    }
    for (const auto& [resource, value] : setup.limits) {
      const rlimit limit{value, value};
      // Exit status 126 tells a limit that could not be set apart from 127, an exec that failed.
      if (setrlimit(resource, &limit) != 0) _exit(126);
    }
    const std::string program = ProgramPath();
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
}

ProgramOnVTerm::~ProgramOnVTerm() {
  // Only a child not yet reaped is killed; once waitpid has returned its pid, that pid may belong
  // to another process.
  if (!status_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close(master_);
}

void ProgramOnVTerm::Type(std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take only part of the bytes; the loop drops what was written and retries on EINTR.
    const ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("the program's terminal is gone");
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void ProgramOnVTerm::Press(VTermKey key, VTermModifier mods) {
  term_.PressKey(key, mods);
  Type(term_.TakeAnswers());
}

void ProgramOnVTerm::Paste(std::string_view text) {
  Type(term_.StartPaste() + std::string(text) + term_.EndPaste());
}

bool ProgramOnVTerm::Pump(std::chrono::milliseconds timeout) {
  pollfd output{master_, POLLIN, 0};
  if (poll(&output, 1, static_cast<int>(timeout.count())) <= 0) return false;
  // poll reported a hang-up or error without data; sleeping the whole timeout keeps WaitFor's loop
  // from spinning.
  if ((output.revents & POLLIN) == 0) {
    std::this_thread::sleep_for(timeout);  // hung up: the program has ended
    return false;
  }
  char buffer[65536];
  const ssize_t n = read(master_, buffer, sizeof buffer);
  if (n <= 0) return false;
  term_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
  if (const std::string answers = term_.TakeAnswers(); !answers.empty()) Type(answers);
  return true;
}

bool ProgramOnVTerm::WaitFor(const std::function<bool()>& done,
                             std::chrono::milliseconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) {
      std::cerr << "gave up waiting after " << patience.count() << " ms; the screen:\n";
      // Always prints 25 rows, even after Resize has changed the emulator's size.
      for (int row = 1; row <= 25; ++row) std::cerr << term_.RowText(row) << "\n";
      return false;
    }
    Pump(std::chrono::milliseconds(20));
  }
  return true;
}

// /proc/PID/syscall names the call a blocked process is in and its
// arguments ("running" otherwise). The program waits for a key in poll()
// with no time limit; with a limit it still has a lone Esc to settle.
bool ProgramOnVTerm::WaitsForKey() const {
  std::ifstream call("/proc/" + std::to_string(pid_) + "/syscall");
  std::string number, fds, count, timeout;
  // The first field is the system call's number and the next ones are its arguments in hex.
  if (!(call >> number >> fds >> count >> timeout)) return false;
  // poll()'s timeout is an int: -1 shows as 0xffffffff.
  const bool waitsForever =
#ifdef SYS_poll
      (number == std::to_string(SYS_poll) &&
       static_cast<std::int32_t>(std::stoull(timeout, nullptr, 16)) == -1) ||
#endif
      (number == std::to_string(SYS_ppoll) && timeout == "0x0");
  if (!waitsForever) return false;
  pollfd output{master_, POLLIN, 0};
  // A zero timeout makes poll return 0 at once when the master has nothing left to read.
  return poll(&output, 1, 0) == 0;  // nothing written that the terminal has not shown
}

// A key typed a moment ago may not have woken the program yet: it is still
// in the terminal's input queue, which the program's end of it counts.
bool ProgramOnVTerm::ReadAllTyped() const {
  // Opens the slave side by name, because FIONREAD there counts bytes typed but not yet read by
  // the program.
  const int terminal = open(ptsname(master_), O_RDWR | O_NOCTTY);
  if (terminal < 0) return false;
  int unread = 0;
  const bool counted = ioctl(terminal, FIONREAD, &unread) == 0;
  close(terminal);
  return counted && unread == 0;
}

bool ProgramOnVTerm::WaitForText(int row, std::string_view text) {
  return WaitFor([&] { return term_.RowText(row).find(text) != std::string::npos; });
}

bool ProgramOnVTerm::Shows(std::string_view text) const {
  for (int row = 1; row <= 25; ++row) {
    if (term_.RowText(row).find(text) != std::string::npos) return true;
  }
  return false;
}

bool ProgramOnVTerm::WaitForScreen(std::string_view text) {
  return WaitFor([&] { return Shows(text); });
}

std::optional<int> ProgramOnVTerm::WaitForExit(std::chrono::milliseconds patience) {
  WaitFor(
      [&] {
        int status = 0;
        // WNOHANG keeps the check from blocking; the kept status also stops the destructor from
        // killing a reaped pid.
        if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        return status_.has_value();
      },
      patience);
  // Shows output still buffered after the exit, until 20 ms pass with nothing new.
  while (Pump(std::chrono::milliseconds(20))) {
  }
  return status_;
}

bool ProgramOnVTerm::StartEditing() {
  if (!WaitForScreen("Tessellographer - Version")) return false;
  Type(" ");
  // Waiting for the first title page to go keeps the second space from reaching that page too.
  if (!WaitFor([&] { return !Shows("Tessellographer - Version"); })) return false;
  Type(" ");
  return WaitForText(25, "10Exit");
}

void ProgramOnVTerm::Resize(int rows, int cols) {
  const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0, 0};
  ioctl(master_, TIOCSWINSZ, &size);  // the kernel sends SIGWINCH
  term_.Resize(rows, cols);
}

long ProgramOnVTerm::PeakMemoryKb() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
    // Skips the rest of the line, which also drops the "kB" unit after the VmHWM value.
    status.ignore(1 << 20, '\n');
  }
  // -1 when the status file cannot be read or has no VmHWM line.
  return -1;
}
