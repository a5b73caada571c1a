// Unsaved work: the editor knows when the document differs from what was last
// loaded or saved, and writes it as a rescue file when its terminal goes.
// (The signals and the closed terminal themselves are tested on the real
// program in tests/e2e/tmux_rescue.sh.)

#include "files/Rescue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/UnsavedChanges.h"
#include "files/ScreenFile.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/ScratchDir.h"
#include "support/Unprivileged.h"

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

// Runs the rescue for the editor `h` and returns what it said on standard error.
std::string Rescue(const Harness& h) {
  testing::internal::CaptureStderr();
  RescueUnsavedWork(h.editor());
  return testing::internal::GetCapturedStderr();
}

std::string SaidWhere(const fs::path& path) {
  return "tessellographer: the unsaved screen was saved as " + path.string() + "\n";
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
  EXPECT_EQ(ReadWholeFile("RESCUE.SCR"), "someone else's");
  EXPECT_EQ(ReadWholeFile("RESCUE1.SCR"), "an older rescue");
  EXPECT_EQ(Rescue(h), SaidWhere(dir.path() / "RESCUE3.SCR"));
}

struct PlaceCase {
  const char* name;
  std::optional<std::string> stateHome;  // XDG_STATE_HOME, under the scratch directory
  const char* expected;                  // where the file goes, under it
  bool relative = false;                 // XDG_STATE_HOME is set to `stateHome` as it is
};

class RescueElsewhere : public testing::TestWithParam<PlaceCase> {};

TEST_P(RescueElsewhere, GoesToTheStateDirectoryWhenTheCurrentOneCannotTakeIt) {
  ScratchDir dir;
  fs::create_directory("work");
  fs::create_directory("home");
  const fs::path top = dir.path();
  Environment home("HOME", (top / "home").string());
  std::optional<std::string> stateHome = GetParam().stateHome;
  if (stateHome && !GetParam().relative) stateHome = (top / *stateHome).string();
  Environment state("XDG_STATE_HOME", stateHome);
  // Open to the user the test becomes, all but the current directory.
  fs::permissions(top, fs::perms::all);
  fs::permissions("home", fs::perms::all);
  fs::current_path("work");
  Harness h;
  h.Type("unsaved");
  std::string said;
  {
    Unprivileged readOnly(top / "work");  // as another user where the superuser runs it
    said = Rescue(h);
  }
  const fs::path expected = top / GetParam().expected;
  EXPECT_EQ(said, SaidWhere(expected));
  EXPECT_EQ(ReadWholeFile(expected), FormatScreenFile(h.editor().doc));
  EXPECT_TRUE(fs::is_empty(top / "work"));
}

INSTANTIATE_TEST_SUITE_P(
    Rescue, RescueElsewhere,
    testing::Values(PlaceCase{"StateHome", "state", "state/tessellographer/RESCUE.SCR"},
                    PlaceCase{"DefaultUnderHome", std::nullopt,
                              "home/.local/state/tessellographer/RESCUE.SCR"},
                    PlaceCase{"RelativeStateHomeIsIgnored", "state",
                              "home/.local/state/tessellographer/RESCUE.SCR", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tg::test
