// The real program ended by every signal whose default ends a process, and
// by an exception that nothing handles, each planted in the write of an
// export (TESSELLOGRAPHER_TEST_FAULT), with unsaved changes and without: the
// terminal is given back (its modes those of a fresh pseudo-terminal, the
// main screen, the cursor shown), the work is rescued when it was unsaved,
// and the program ends as the signal ends a process, or with status 70.
// And a file size limit makes a save fail, not end the program.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>

#include "support/ScratchDir.h"
#include "vterm/ProgramOnVTerm.h"

namespace {

namespace fs = std::filesystem;
using tg::test::ReadWholeFile;
using tg::test::ScratchDir;

constexpr std::string_view kF2 = "\x1bOQ", kF4 = "\x1bOS", kF10 = "\x1b[21~";

// The modes a pseudo-terminal starts with: what the program found, and must
// leave.
termios FreshModes() {
  int master = -1, slave = -1;
  termios modes{};
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) == 0) {
    tcgetattr(slave, &modes);
    close(master);
    close(slave);
  }
  return modes;
}

// Whether the modes that matter to a shell (line editing, echo, signals
// from keys, output processing, flow control) are as in `expected`.
::testing::AssertionResult SameModes(const termios& modes, const termios& expected) {
  if (modes.c_iflag == expected.c_iflag && modes.c_oflag == expected.c_oflag &&
      modes.c_lflag == expected.c_lflag && modes.c_cflag == expected.c_cflag &&
      modes.c_cc[VMIN] == expected.c_cc[VMIN] && modes.c_cc[VTIME] == expected.c_cc[VTIME]) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << std::hex << "iflag " << modes.c_iflag << " lflag " << modes.c_lflag << " oflag "
         << modes.c_oflag << ", not iflag " << expected.c_iflag << " lflag " << expected.c_lflag
         << " oflag " << expected.c_oflag;
}

struct FaultCase {
  const char* name;
  int signo;                    // that ends the program; 0: std::bad_alloc is thrown
  const char* plant = nullptr;  // TESSELLOGRAPHER_TEST_FAULT, when not the signal's number
};

std::string PrintName(const testing::TestParamInfo<std::tuple<FaultCase, bool>>& info) {
  return std::string(std::get<0>(info.param).name) +
         (std::get<1>(info.param) ? "Unsaved" : "Saved");
}

class ProgramEnded : public testing::TestWithParam<std::tuple<FaultCase, bool>> {};

TEST_P(ProgramEnded, GivesTheTerminalBackAndRescuesUnsavedWork) {
  const auto& [fault, unsaved] = GetParam();
  ScratchDir dir;
  const std::string planted = fault.plant != nullptr ? fault.plant : std::to_string(fault.signo);
  ProgramOnVTerm program(
      {.env = {"TESSELLOGRAPHER_TEST_FAULT=" + planted}, .limits = {{RLIMIT_CORE, 0}}});
  // Our own hold on the terminal, so that its modes outlive the program.
  const int slave = open(ptsname(program.master()), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);
  ASSERT_TRUE(program.StartEditing());
  if (unsaved) {
    program.Type("unsaved");
    ASSERT_TRUE(program.WaitForText(1, "unsaved"));
  }
  program.Type(kF4);
  ASSERT_TRUE(program.WaitForScreen("Screen type"));
  program.Type("B\r");
  ASSERT_TRUE(program.WaitForScreen("Filename:"));
  program.Type("out\r");

  const std::optional<int> status = program.WaitForExit();
  ASSERT_TRUE(status.has_value()) << "the program did not end";
  if (fault.signo == 0) {
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 70) << "status " << *status;
  } else {
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == fault.signo) << "status " << *status;
  }
  termios modes{};
  ASSERT_EQ(tcgetattr(slave, &modes), 0);
  close(slave);
  EXPECT_TRUE(SameModes(modes, FreshModes()));
  EXPECT_FALSE(program.term().altScreen()) << "the alternate screen is still on";
  EXPECT_TRUE(program.term().cursorVisible()) << "the cursor is still hidden";

  // One line on standard error, which is the terminal (wider than a row).
  const std::string said = fault.signo == 0 ? "tessellographer: unexpected error: std::bad_alloc"
                                            : "tessellographer: the unsaved screen was saved as";
  if (!unsaved) {
    EXPECT_FALSE(fs::exists("RESCUE.SCR"));
    EXPECT_FALSE(program.Shows("unsaved screen"));
    EXPECT_EQ(program.Shows(said), fault.signo == 0);
    return;
  }
  EXPECT_TRUE(program.Shows(fault.signo == 0 ? said + "; the unsaved screen" : said))
      << "nothing said where the screen went";
  const std::string rescued = ReadWholeFile("RESCUE.SCR");
  EXPECT_EQ(rescued.size(), 1968u);
  EXPECT_TRUE(rescued.starts_with("unsaved  ")) << rescued.substr(0, 20);
  EXPECT_EQ(fs::status("RESCUE.SCR").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

INSTANTIATE_TEST_SUITE_P(
    EveryEndingSignal, ProgramEnded,
    testing::Combine(
        testing::Values(
            // Noted, and the program ends in its own time once the write is done.
            FaultCase{"Hup", SIGHUP}, FaultCase{"Int", SIGINT}, FaultCase{"Quit", SIGQUIT},
            FaultCase{"Term", SIGTERM}, FaultCase{"Usr1", SIGUSR1}, FaultCase{"Usr2", SIGUSR2},
            FaultCase{"Pipe", SIGPIPE}, FaultCase{"Alrm", SIGALRM}, FaultCase{"Xcpu", SIGXCPU},
            FaultCase{"Vtalrm", SIGVTALRM}, FaultCase{"Prof", SIGPROF}, FaultCase{"Poll", SIGPOLL},
            FaultCase{"Pwr", SIGPWR}, FaultCase{"Sys", SIGSYS}, FaultCase{"Trap", SIGTRAP},
            FaultCase{"Stkflt", SIGSTKFLT}, FaultCase{"RtMin", SIGRTMIN},
            FaultCase{"RtMax", SIGRTMAX},
            // Faults: rescued from the handler.
            FaultCase{"Segv", SIGSEGV}, FaultCase{"Bus", SIGBUS}, FaultCase{"Fpe", SIGFPE},
            FaultCase{"Ill", SIGILL}, FaultCase{"Abrt", SIGABRT},
            FaultCase{"StackOverflow", SIGSEGV, "stack_overflow"},
            // An exception that nothing handles.
            FaultCase{"BadAlloc", 0, "bad_alloc"}),
        testing::Bool()),
    PrintName);

// Past the file size limit a write fails with EFBIG (SIGXFSZ is ignored):
// the save is reported as failed and editing goes on.
TEST(ProgramOnTerminal, AFileSizeLimitFailsTheSaveAndTheProgramGoesOn) {
  ScratchDir dir;
  ProgramOnVTerm program({.utf8 = true,
                          .env = {},
                          .altScreen = true,
                          .limits = {{RLIMIT_FSIZE, 1000}, {RLIMIT_CORE, 0}}});
  ASSERT_TRUE(program.StartEditing());
  program.Type("big");
  ASSERT_TRUE(program.WaitForText(1, "big"));
  program.Type(kF2);
  ASSERT_TRUE(program.WaitForText(25, "2Save"));
  program.Type(kF2);
  ASSERT_TRUE(program.WaitForScreen("Filename:"));
  program.Type("big.scr\r");
  EXPECT_TRUE(program.WaitForScreen("File too large")) << "the save was not said to fail";
  ASSERT_TRUE(program.WaitForText(25, "10Exit")) << "not back in the main mode";
  EXPECT_FALSE(fs::exists("big.scr"));
  program.Type(kF10);
  ASSERT_TRUE(program.WaitForScreen("Have You Saved"));
  program.Type("y\r");
  const std::optional<int> status = program.WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
}

}  // namespace
