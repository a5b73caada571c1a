// Saving without losing anything: the replaced file kept as NAME~, what a
// file is (owner, group, permission bits, ACL, extended attributes, hard
// links) kept through a save, and neither a broken file nor a stray
// temporary file, whatever moment a save is killed at. The tests that need a
// second real user run only as the superuser and say so when skipped.

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "files/SafeWrite.h"
#include "files/ScreenFile.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/ScratchDir.h"

namespace tg::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

#define SKIP_UNLESS_SUPERUSER()                                                     \
  if (::geteuid() != 0) {                                                           \
    GTEST_SKIP() << "needs the superuser, to make files and processes of the user " \
                    "nobody";                                                       \
  }

// The output of a shell command; the test fails if the command does.
std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return out;
  }
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  EXPECT_EQ(::pclose(pipe), 0) << command << ": " << out;
  return out;
}

// What the system's tools say of a file, its name left out: owner, group
// and permission bits (stat), ACL (getfacl), extended attributes (getfattr).
struct Facts {
  std::string owner;
  std::string acl;
  std::string attributes;
  bool operator==(const Facts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Facts& facts) {
  return out << facts.owner << facts.acl << facts.attributes;
}

Facts FactsOf(const std::string& name) {
  std::string attributes = Output("getfattr --absolute-names -d -m - '" + name + "'");
  if (const auto end = attributes.find('\n'); attributes.starts_with("# file:")) {
    attributes.erase(0, end + 1);
  }
  return {Output("stat -c '%U %G %A' '" + name + "'"),
          Output("getfacl --omit-header -p '" + name + "'"), attributes};
}

// The inode and the number of links.
std::pair<ino_t, nlink_t> Identity(const std::string& name) {
  struct stat info {};
  EXPECT_EQ(::stat(name.c_str(), &info), 0) << name;
  return {info.st_ino, info.st_nlink};
}

std::set<std::string> Entries(const fs::path& dir = ".") {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

// Whether `name` is one of the temporary files that a save names.
bool IsTemporaryName(const std::string& name) {
  return name.starts_with(".tessellographer.") && name.ends_with(".tmp");
}

// Runs `child` in a child process and returns how that ended (waitpid).
int InChild(const std::function<int()>& child) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(child());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

// Becomes the user nobody for good, as setpriv does.
bool BecomeNobody() {
  return ::setgroups(0, nullptr) == 0 && ::setresgid(kNogroup, kNogroup, kNogroup) == 0 &&
         ::setresuid(kNobody, kNobody, kNobody) == 0;
}

// Types `text` into a fresh editor and saves it as `name` through the file
// menu; the bytes the file should then hold, or nothing if the editor beeped.
std::string SaveThroughEditor(const std::string& text, const std::string& name) {
  Harness h;
  h.Type(text);
  h.Press({keys::F(2), keys::F(2)});
  h.Type(name);
  h.Press({keys::Enter});
  return h.display().bells() == 0 ? FormatScreenFile(h.editor().doc) : std::string();
}

// ---------------------------------------------------------------------------
// What a file is survives a save through the editor.

struct KeepCase {
  const char* name;
  const char* setup;  // shell commands that make "pic" what it is
  bool inPlace;       // written in place: the same inode afterwards
};

class SaveKeepsTheFile : public testing::TestWithParam<KeepCase> {};

TEST_P(SaveKeepsTheFile, ItsOwnerPermissionsAclAttributesAndLinksAndKeepsTheOldAsNameTilde) {
  SKIP_UNLESS_SUPERUSER();
  ScratchDir dir;
  const std::string old = "the old picture\r\n";
  WriteWholeFile("pic", old);
  Output(GetParam().setup);
  const Facts before = FactsOf("pic");
  const auto [inode, links] = Identity("pic");
  const std::set<std::string> entries = Entries();

  const std::string saved = SaveThroughEditor("the new picture", "pic");
  ASSERT_FALSE(saved.empty()) << "the save failed";

  EXPECT_EQ(ReadWholeFile("pic"), saved);
  EXPECT_EQ(FactsOf("pic"), before);
  EXPECT_EQ(Identity("pic").second, links);
  if (GetParam().inPlace) {
    EXPECT_EQ(Identity("pic").first, inode);
  }
  if (links > 1) {
    EXPECT_EQ(ReadWholeFile("other-name"), saved);
  }
  // The old content is kept beside it, and is what the old file was.
  EXPECT_EQ(ReadWholeFile("pic~"), old);
  EXPECT_EQ(FactsOf("pic~"), before);
  EXPECT_EQ(Identity("pic~").second, 1u);
  std::set<std::string> expected = entries;
  expected.insert("pic~");
  EXPECT_EQ(Entries(), expected);  // nothing else: no temporary file
}

INSTANTIATE_TEST_SUITE_P(
    RealFiles, SaveKeepsTheFile,
    testing::Values(
        KeepCase{"PlainFile", "chmod 640 pic", false},
        KeepCase{"AnotherUsersFile", "chown nobody:nogroup pic && chmod 664 pic", true},
        KeepCase{"HardLinks", "ln pic other-name && chmod 600 pic", true},
        KeepCase{"AclWithAMaskWiderThanTheGroup", "setfacl -m u:nobody:rw-,g::r--,m::rw-,o::- pic",
                 true},
        KeepCase{"ExtendedAttribute", "setfattr -n user.painter -v me pic", true},
        KeepCase{"AllAtOnce",
                 "chown nobody:nogroup pic && ln pic other-name && setfacl -m u:daemon:r-- pic && "
                 "setfattr -n user.painter -v nobody pic",
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveKeepsTheFile, ThroughASymbolicLinkTheTargetIsReplacedAndKeptBesideIt) {
  ScratchDir dir;
  fs::create_directory("real");
  WriteWholeFile("real/pic", "old\r\n");
  fs::create_symlink("real/pic", "link");
  const std::string saved = SaveThroughEditor("new", "link");
  EXPECT_TRUE(fs::is_symlink("link"));
  EXPECT_EQ(ReadWholeFile("real/pic"), saved);
  EXPECT_EQ(ReadWholeFile("real/pic~"), "old\r\n");
  EXPECT_EQ(Entries(), (std::set<std::string>{"link", "real"}));
}

TEST(SaveKeepsTheFile, AWritableFileInADirectoryItsUserMayNotWriteIsWrittenInPlace) {
  SKIP_UNLESS_SUPERUSER();
  ScratchDir dir;
  fs::create_directory("shared");
  WriteWholeFile("shared/pic", "old\r\n");
  ASSERT_EQ(::chown("shared/pic", kNobody, kNogroup), 0);
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_exec);
  fs::permissions("shared", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  const auto [inode, links] = Identity("shared/pic");

  // A real second user, as setpriv makes one: no way back to the superuser.
  std::string saved;
  const int status = InChild([&] {
    if (!BecomeNobody() || ::chdir("shared") != 0) return 2;
    if (::access(".", W_OK) == 0) return 3;  // the directory must be closed to it
    saved = SaveThroughEditor("by nobody", "pic");
    return !saved.empty() && ReadWholeFile("pic") == saved ? 0 : 1;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadWholeFile("shared/pic").substr(0, 9), "by nobody");
  EXPECT_EQ(Identity("shared/pic").first, inode);
  EXPECT_EQ(Output("stat -c '%U' shared/pic"), "nobody\n");
  EXPECT_EQ(Entries("shared"), std::set<std::string>{"pic"});  // no NAME~ can be made there
}

// ---------------------------------------------------------------------------
// The replaced file is kept once a run.

struct Step {
  const char* bytes;
  bool newRun;        // the write starts a new run of the program
  const char* tilde;  // what pic~ holds afterwards (nullptr: there is none)
};

TEST(SafeWrite, KeepsTheFirstContentARunReplacesAsNameTilde) {
  ScratchDir dir;
  const std::vector<Step> steps = {
      {"one", true, nullptr},    // a new file replaces nothing
      {"one", false, nullptr},   // the same bytes: nothing to keep
      {"two", false, "one"},     // the first different bytes keep the old
      {"three", false, "one"},   // later ones in the same run keep no more
      {"three", true, "one"},    // a new run with the same bytes keeps nothing
      {"four", false, "three"},  // its first change replaces the older NAME~
      {"five", true, "four"},
  };
  KeptFiles kept;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.bytes);
    if (step.newRun) kept.clear();
    ASSERT_EQ(WriteFileSafely("pic", step.bytes, kept), "");
    EXPECT_EQ(ReadWholeFile("pic"), step.bytes);
    EXPECT_EQ(fs::exists("pic~"), step.tilde != nullptr);
    if (step.tilde != nullptr) {
      EXPECT_EQ(ReadWholeFile("pic~"), step.tilde);
    }
  }
}

TEST(SafeWrite, WritingInPlaceLeavesExactlyTheNewBytesInEveryLink) {
  ScratchDir dir;
  WriteWholeFile("pic", "a rather longer old content");
  Output("ln pic other-name");
  const auto [inode, links] = Identity("pic");
  EXPECT_EQ(WriteFileSafely("pic", "short"), "");
  EXPECT_EQ(ReadWholeFile("pic"), "short");
  EXPECT_EQ(ReadWholeFile("other-name"), "short");
  EXPECT_EQ(Identity("pic"), std::make_pair(inode, links));
  EXPECT_EQ(ReadWholeFile("pic~"), "a rather longer old content");
}

TEST(SafeWrite, ANameTildeThatCannotBeMadeStopsTheSave) {
  ScratchDir dir;
  WriteWholeFile("pic", "old");
  fs::create_directory("pic~");
  EXPECT_EQ(WriteFileSafely("pic", "new"), "pic~: Is a directory");
  EXPECT_EQ(ReadWholeFile("pic"), "old");
  EXPECT_EQ(Entries(), (std::set<std::string>{"pic", "pic~"}));
}

TEST(SafeWrite, CreatesANewFileButNeverReplacesOne) {
  ScratchDir dir;
  EXPECT_EQ(CreateFileSafely("new", "bytes"), "");
  EXPECT_EQ(ReadWholeFile("new"), "bytes");
  EXPECT_EQ(CreateFileSafely("new", "other"), "File exists");
  EXPECT_EQ(ReadWholeFile("new"), "bytes");
  EXPECT_EQ(Entries(), std::set<std::string>{"new"});
}

TEST(SafeWrite, RemovesOnlyTheStaleTemporaryFilesOfProcessesThatDied) {
  ScratchDir dir;
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  const std::string mine = ".tessellographer." + std::to_string(::getpid()) + ".1.tmp";
  const std::string alive = ".tessellographer." + std::to_string(::getppid()) + ".1.tmp";
  const std::string stale = ".tessellographer." + std::to_string(dead) + ".7.tmp";
  const std::string lookalike = ".tessellographer." + std::to_string(dead) + ".x.tmp";
  for (const auto& name : {mine, alive, stale, lookalike, std::string("notes.tmp")}) {
    WriteWholeFile(name, "temporary");
  }
  EXPECT_EQ(WriteFileSafely("pic", "x"), "");
  EXPECT_EQ(Entries(), (std::set<std::string>{mine, alive, lookalike, "notes.tmp", "pic"}));
}

// ---------------------------------------------------------------------------
// A save stopped half way: killed at random moments, or by a file size limit.

struct KillCase {
  const char* name;
  const char* setup;
  bool sameSize;  // a file written in place is replaced whole only when the sizes match
};

class SaveKilled : public testing::TestWithParam<KillCase> {};

TEST_P(SaveKilled, AtAnyMomentLeavesTheOldOrTheNewFileWholeAndNoLitter) {
  constexpr int kRounds = 150;
  ScratchDir dir;
  const std::string first(1968, 'i');
  const std::string a(1968, 'a');
  const std::string b(GetParam().sameSize ? 1968 : 700, 'b');
  WriteWholeFile("pic", first);
  Output(GetParam().setup);
  const std::set<std::string> whole = {first, a, b};
  const std::set<std::string> names = {"pic", "pic~", "other-name"};

  std::mt19937 random(20261212);
  int kills = 0;
  int checked = 0;
  int leftNamed = 0;
  for (int round = 0; round < kRounds; ++round) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      KeptFiles kept;  // one run of the program: the first change keeps pic~
      for (unsigned n = 0;; ++n) WriteFileSafely("pic", n % 2 == 0 ? a : b, kept);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 6000));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ++kills;
    for (const std::string& name : Entries()) {
      SCOPED_TRACE(name);
      if (IsTemporaryName(name)) {
        // Killed between naming the new file and renaming it: the name says
        // whose it is, and the next save removes it.
        EXPECT_EQ(name.find("." + std::to_string(pid) + "."), 16u);
        ++leftNamed;
        continue;
      }
      EXPECT_TRUE(names.contains(name));
      if (name != "other-name") {
        EXPECT_TRUE(whole.contains(ReadWholeFile(name)));
      }
      ++checked;
    }
    if (fs::exists("other-name")) {
      EXPECT_EQ(ReadWholeFile("other-name"), ReadWholeFile("pic"));
    }
  }
  EXPECT_EQ(WriteFileSafely("pic", a), "");
  for (const std::string& name : Entries()) EXPECT_FALSE(IsTemporaryName(name)) << name;
  std::cout << "[ figures  ] " << kills << " kills, " << checked << " files checked, " << leftNamed
            << " named temporary files left by a kill and removed by the next save\n";
}

INSTANTIATE_TEST_SUITE_P(RealFiles, SaveKilled,
                         testing::Values(KillCase{"ByRename", "chmod 640 pic", false},
                                         KillCase{"InPlace", "ln pic other-name", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
  const char* name;
  const char* setup;
  bool ignoreSignal;  // the write is refused instead of the process killed
};

class SaveOverTheSizeLimit : public testing::TestWithParam<LimitCase> {};

// A process may not make files longer than 1,000 bytes; the new screen has
// 1,968. The save must leave the old file as it was, which a save that cut the
// file and wrote it in place could not.
TEST_P(SaveOverTheSizeLimit, LeavesTheOldFileWholeAndNoLitter) {
  ScratchDir dir;
  const std::string old = "the old picture\r\n";
  WriteWholeFile("pic", old);
  Output(GetParam().setup);
  const std::set<std::string> before = Entries();
  const int status = InChild([&] {
    const rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    if (GetParam().ignoreSignal) ::signal(SIGXFSZ, SIG_IGN);
    return WriteFileSafely("pic", std::string(1968, 'n')).empty() ? 0 : 3;
  });
  if (GetParam().ignoreSignal) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
  } else {
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
  }
  EXPECT_EQ(ReadWholeFile("pic"), old);
  std::set<std::string> after = Entries();
  if (after.erase("pic~") == 1) {
    EXPECT_EQ(ReadWholeFile("pic~"), old);
  }
  EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(RealFiles, SaveOverTheSizeLimit,
                         testing::Values(LimitCase{"ByRenameKilled", "true", false},
                                         LimitCase{"ByRenameRefused", "true", true},
                                         LimitCase{"InPlaceRefused", "ln pic other-name", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tg::test
