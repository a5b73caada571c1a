// Unsaved work: the editor knows when the document differs from what was last
// loaded or saved, and writes it as a rescue file when it has to end, also
// from the handler of a fault. (The signals and the closed terminal
// themselves are tested on the real program in tests/e2e/tmux_rescue.sh and
// tests/vterm/signals_vterm_test.cpp.)

#include "files/Rescue.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/UnsavedChanges.h"
#include "files/FaultRescue.h"
#include "files/ScreenFile.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/ScratchDir.h"
#include "support/Unprivileged.h"
#include "terminal/SignalHandling.h"

namespace tg::test {
namespace {

namespace fs = std::filesystem;

void FileMenu(Harness& h, int key, const std::string& name) {
  h.Press({keys::F(2), keys::F(key)});
  h.Type(name);
  h.Press({keys::Enter});
}

struct Action {
  const char* what;
  std::function<void(Harness&)> act;
  bool unsaved;  // afterwards
};

TEST(UnsavedChanges, AreTheDifferenceFromTheLastLoadOrSave) {
  ScratchDir dir;
  WriteWholeFile("other", "from the disk\r\n");
  const std::vector<Action> actions = {
      {"nothing yet", [](Harness&) {}, false},
      {"typing", [](Harness& h) { h.Type("x"); }, true},
      {"taking it back", [](Harness& h) { h.Press({keys::Backspace}); }, false},
      {"typing again", [](Harness& h) { h.Type("pic"); }, true},
      {"a save", [](Harness& h) { FileMenu(h, 2, "pic"); }, false},
      {"a redraw and moves",
       [](Harness& h) {
         h.Press({keys::F(7), keys::Down});
       },
       false},
      {"a new row", [](Harness& h) { h.Press({keys::AltIns}); }, false},  // all blank still
      {"a box",
       [](Harness& h) {
         h.Press({keys::Home, keys::Right, keys::Down, keys::PgDn});
       },
       true},
      {"an export",
       [](Harness& h) {
         h.Press({keys::F(4)});
         for (const char* answer : {"B", "exported"}) {
           h.Type(answer);
           h.Press({keys::Enter});
         }
       },
       true},
      {"a load", [](Harness& h) { FileMenu(h, 3, "other"); }, false},
      {"a load of a missing file", [](Harness& h) { FileMenu(h, 3, "missing"); }, false},
      {"F9", [](Harness& h) { h.Press({keys::F(9)}); }, true},  // blank, not what was loaded
      {"a failed save", [](Harness& h) { FileMenu(h, 2, "no/such/dir"); }, true},
      {"a save again", [](Harness& h) { FileMenu(h, 2, "pic"); }, false},
      {"an export over the file saved",
       [](Harness& h) {
         h.Press({keys::F(4)});
         h.Type("B");
         h.Press({keys::Enter, keys::Enter});  // the name offered, the save's
       },
       true},
      {"a save over the export", [](Harness& h) { FileMenu(h, 2, "pic"); }, false},
  };
  Harness h;
  for (const Action& action : actions) {
    action.act(h);
    EXPECT_EQ(HasUnsavedChanges(h.editor()), action.unsaved) << "after " << action.what;
  }
}

// Sets an environment variable while it lives.
class Environment {
 public:
  Environment(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~Environment() { Set(old_); }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

// Runs the rescue for the editor `h` and returns what it says.
std::string Rescue(const Harness& h) {
  return RescueUnsavedWork(h.editor());
}

std::string SaidWhere(const fs::path& path) {
  return "the unsaved screen was saved as " + path.string();
}

TEST(Rescue, WithoutUnsavedChangesWritesNothingAndSaysNothing) {
  ScratchDir dir;
  Harness h;
  h.Type("x");
  FileMenu(h, 2, "pic");
  EXPECT_EQ(Rescue(h), "");
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST(Rescue, WritesTheDocumentAsRescueScrAndNeverReplacesAFile) {
  ScratchDir dir;
  WriteWholeFile("RESCUE.SCR", "someone else's");
  WriteWholeFile("RESCUE1.SCR", "an older rescue");
  Harness h;
  h.Type("unsaved");
  EXPECT_EQ(Rescue(h), SaidWhere(dir.path() / "RESCUE2.SCR"));
  EXPECT_EQ(ReadWholeFile("RESCUE2.SCR"), FormatScreenFile(h.editor().doc));
  EXPECT_EQ(fs::status("RESCUE2.SCR").permissions(), fs::perms::owner_read | fs::perms::owner_write)
      << "the screen may be private";
  EXPECT_EQ(ReadWholeFile("RESCUE.SCR"), "someone else's");
  EXPECT_EQ(ReadWholeFile("RESCUE1.SCR"), "an older rescue");
  EXPECT_EQ(Rescue(h), SaidWhere(dir.path() / "RESCUE3.SCR"));
}

struct PlaceCase {
  const char* name;
  std::optional<std::string> stateHome;  // XDG_STATE_HOME, under the scratch directory
  const char* expected;       // where the file goes, under it ("" when nowhere; PID is our pid)
  bool relative = false;      // XDG_STATE_HOME is set to `stateHome` as it is
  bool stateOpen = true;      // the user may write `stateHome`
  bool temporaryOpen = true;  // the user may write $TMPDIR
};

// The rescue of a fault: a child with the editor's state gets SIGSEGV and
// rescues the work from the signal handler (FaultRescue); what it said on
// standard error, without the program's name.
std::string RescueByFault(const Editor& ed) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeFds[1], STDERR_FILENO);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const FaultRescue rescue(ed);
    const SignalWatch watch;
    SetFaultHook(FaultRescue::Run);
    std::raise(SIGSEGV);
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) << "status " << status;
  const std::string name = "tessellographer: ";
  if (said.starts_with(name) && said.ends_with("\n")) {
    return said.substr(name.size(), said.size() - name.size() - 1);
  }
  return "said: " + said;
}

// The rescue in the program's own time (after a hang-up or another ending
// signal), or from the handler of a fault.
class RescueElsewhere : public testing::TestWithParam<std::tuple<PlaceCase, bool>> {
 protected:
  const PlaceCase& Place() const { return std::get<0>(GetParam()); }
  bool ByFault() const { return std::get<1>(GetParam()); }
};

// The current directory may not be written; the rescue goes to the next
// place that takes it, or says why each one failed.
TEST_P(RescueElsewhere, GoesToTheNextPlaceWhenTheCurrentDirectoryCannotTakeIt) {
  ScratchDir dir;
  const fs::path top = dir.path();
  for (const char* sub : {"work", "home", "state", "tmp"}) fs::create_directory(sub);
  Environment home("HOME", (top / "home").string());
  std::optional<std::string> stateHome = Place().stateHome;
  if (stateHome && !Place().relative) stateHome = (top / *stateHome).string();
  Environment state("XDG_STATE_HOME", stateHome);
  Environment temporary("TMPDIR", (top / "tmp").string());
  // Open to the user the test becomes, all but the current directory and
  // what the case closes.
  const fs::perms closed = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(top, fs::perms::all);
  fs::permissions("home", fs::perms::all);
  fs::permissions("state", Place().stateOpen ? fs::perms::all : closed);
  fs::permissions("tmp", Place().temporaryOpen ? fs::perms::all : closed);
  fs::current_path("work");
  Harness h;
  h.Type("unsaved");
  std::string said;
  {
    Unprivileged readOnly(top / "work");  // as another user where the superuser runs it
    said = ByFault() ? RescueByFault(h.editor()) : Rescue(h);
  }
  EXPECT_TRUE(fs::is_empty(top / "work"));
  std::string expected = Place().expected;
  if (const auto pid = expected.find("PID"); pid != std::string::npos) {
    // The process that wrote it (for a fault, a child) made one directory of its own.
    ASSERT_EQ(std::distance(fs::directory_iterator(top / "tmp"), fs::directory_iterator()), 1);
    const std::string made = fs::directory_iterator(top / "tmp")->path().filename();
    const std::size_t digits = made.find_first_not_of("0123456789", 16);
    ASSERT_TRUE(made.starts_with("tessellographer-") && digits > 16 && made.substr(digits) == "-0")
        << made;
    expected.replace(pid, 3, made.substr(16, digits - 16));
  }
  if (expected.empty()) {
    const std::string denied = ": " + std::string(std::strerror(EACCES));
    EXPECT_EQ(said, "the unsaved screen could not be saved: " + (top / "work").string() + denied +
                        "; " + (top / "state/tessellographer").string() + denied + "; " +
                        (top / "tmp").string() + denied);
    return;
  }
  EXPECT_EQ(said, SaidWhere(top / expected));
  EXPECT_EQ(ReadWholeFile(top / expected), FormatScreenFile(h.editor().doc));
  EXPECT_EQ(fs::status(top / expected).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

INSTANTIATE_TEST_SUITE_P(
    Rescue, RescueElsewhere,
    testing::Combine(
        testing::Values(PlaceCase{"StateHome", "state", "state/tessellographer/RESCUE.SCR"},
                        PlaceCase{"DefaultUnderHome", std::nullopt,
                                  "home/.local/state/tessellographer/RESCUE.SCR"},
                        PlaceCase{"RelativeStateHomeIsIgnored", "state",
                                  "home/.local/state/tessellographer/RESCUE.SCR", true},
                        PlaceCase{"TemporaryDirectoryOfItsOwn", "state",
                                  "tmp/tessellographer-PID-0/RESCUE.SCR", false, false},
                        PlaceCase{"NowhereSaysWhyForEachPlace", "state", "", false, false, false}),
        testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "ByFault" : "");
    });

}  // namespace
}  // namespace tg::test
