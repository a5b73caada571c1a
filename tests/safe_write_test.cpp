// Saving without losing anything: the replaced file kept as NAME~, what a
// file is (owner, group, permission bits, ACL, extended attributes, hard
// links) kept through a save, and neither a broken file nor a stray
// temporary file, whatever moment a save is killed at. The tests that need a
// second real user run only as the superuser and say so when skipped.

#include <fcntl.h>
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

TEST(SafeWrite, RemovesOnlyTheStaleTemporaryFilesOfProcessesThatDiedWhoeverOwnsThem) {
  ScratchDir dir;
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  const std::string mine = ".tessellographer." + std::to_string(::getpid()) + ".1.tmp";
  const std::string alive = ".tessellographer." + std::to_string(::getppid()) + ".1.tmp";
  const std::string stale = ".tessellographer." + std::to_string(dead) + ".7.tmp";
  const std::string staleOfAnother = ".tessellographer." + std::to_string(dead) + ".8.tmp";
  const std::string lookalike = ".tessellographer." + std::to_string(dead) + ".x.tmp";
  for (const auto& name : {mine, alive, stale, staleOfAnother, lookalike, std::string("n.tmp")}) {
    WriteWholeFile(name, "temporary");
  }
  // A save by the superuser over another user's file, killed, leaves a file
  // of either user; the superuser's next save removes both.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(staleOfAnother.c_str(), kNobody, kNogroup), 0);
  }
  EXPECT_EQ(WriteFileSafely("pic", "x"), "");
  EXPECT_EQ(Entries(), (std::set<std::string>{mine, alive, lookalike, "n.tmp", "pic"}));
}

// ---------------------------------------------------------------------------
// Decisions on the open file: a file put under the name between the decision
// and the write is never written.

// Runs `action` at each step of a write while it lives (SetSafeWriteHook).
class StepHook {
 public:
  explicit StepHook(std::function<void(std::string_view)> action) {
    Action() = std::move(action);
    SetSafeWriteHook([](std::string_view step) { Action()(step); });
  }
  ~StepHook() {
    SetSafeWriteHook(nullptr);
    Action() = nullptr;
  }
  StepHook(const StepHook&) = delete;
  StepHook& operator=(const StepHook&) = delete;

 private:
  static std::function<void(std::string_view)>& Action() {
    static std::function<void(std::string_view)> action;
    return action;
  }
};

constexpr const char* kTookItsName = "Another file took its name";

struct SwapMode {
  const char* name;
  const char* setup;  // shell commands that make "pic" what it is
  bool inPlace;       // written in place: a swap after the first byte was written is too late
  bool keptAlready;   // the run kept pic~ already: a write in place copies to $TMPDIR
};

struct SwapKind {
  const char* name;
  bool symbolic;  // a symbolic link to the victim, else a hard link of it
};

// Puts in the place of "pic" a link to the file "victim" in `dir`.
void Swap(const fs::path& dir, bool symbolic) {
  fs::remove("pic");
  if (symbolic) {
    fs::create_symlink(dir / "victim", "pic");
  } else {
    fs::create_hard_link("victim", "pic");
  }
}

class SwapBetweenDecisionAndWrite : public testing::TestWithParam<std::tuple<SwapMode, SwapKind>> {
};

TEST_P(SwapBetweenDecisionAndWrite, NeverWritesTheFileSwappedIn) {
  const auto& [mode, kind] = GetParam();
  const std::string victim = "the victim's own bytes";
  int refused = 0;
  for (int at = 1;; ++at) {
    SCOPED_TRACE("swapped before step " + std::to_string(at));
    ScratchDir dir;
    fs::create_directory("tmp");
    WriteWholeFile("victim", victim);
    Output(mode.setup);
    KeptFiles kept;
    if (mode.keptAlready) kept.insert((fs::canonical(".") / "pic").string());
    ::setenv("TMPDIR", (dir.path() / "tmp").c_str(), 1);
    int steps = 0;
    bool swapped = false;
    bool written = false;  // the write in place has begun
    bool refusal = false;  // the write must stop
    std::string result;
    {
      StepHook hook([&](std::string_view step) {
        if (++steps == at) {
          refusal = !mode.inPlace || !written;
          Swap(dir.path(), kind.symbolic);
          swapped = true;
        }
        written = written || step == "write";
      });
      result = WriteFileSafely("pic", "new", kept);
    }
    ::unsetenv("TMPDIR");
    EXPECT_EQ(ReadWholeFile("victim"), victim);
    if (!swapped) {
      EXPECT_EQ(result, "");
      break;
    }
    EXPECT_EQ(result, refusal ? kTookItsName : "");
    if (refusal) {
      ++refused;
      // The file swapped in is left as it was, and so is the one swapped out.
      EXPECT_EQ(fs::is_symlink("pic"), kind.symbolic);
      if (fs::exists("other-name")) {
        EXPECT_EQ(ReadWholeFile("other-name"), "old");
      }
    }
    EXPECT_EQ(Entries("tmp"), std::set<std::string>{});
  }
  EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(
    RealFiles, SwapBetweenDecisionAndWrite,
    testing::Combine(
        testing::Values(SwapMode{"NewFile", "true", false, false},
                        SwapMode{"LinkThatLeadsNowhere", "ln -s nowhere pic", false, false},
                        SwapMode{"ByRename", "echo old > pic", false, false},
                        SwapMode{"InPlace", "printf old > pic && ln pic other-name", true, false},
                        SwapMode{"InPlaceCopiedToTmpdir", "printf old > pic && ln pic other-name",
                                 true, true}),
        testing::Values(SwapKind{"SymbolicLink", true}, SwapKind{"HardLink", false})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// ---------------------------------------------------------------------------
// Every failure named with its step and the system's reason; a failed write
// in place undone from the copy, and a failed undo said with where the old
// content is.

// Puts a descriptor of `path` opened with `flags` in the place of the one
// this process has open for reading or writing it, so that the next call on it fails as a
// faulty disk would make it fail.
void ReopenAs(const fs::path& path, int flags) {
  const fs::path target = fs::canonical(path);
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ignored;
    if (fs::read_symlink(entry.path(), ignored) != target) continue;
    const int fd = std::stoi(entry.path().filename());
    if ((::fcntl(fd, F_GETFL) & O_PATH) != 0) continue;  // no reading or writing through it
    const int other = ::open(path.c_str(), flags | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_GE(::dup2(other, fd), 0);
    ::close(other);
    return;
  }
  ADD_FAILURE() << "no descriptor of " << path;
}

enum class Fault { kNone, kWriteOnly, kReadOnly, kScribbled };

struct BreakCase {
  const char* name;
  bool keptAlready;  // the copy of the old content is in $TMPDIR
  const char* step;  // where the file breaks
  Fault fault;
  Fault atRestore;
  const char* reason;  // COPY stands for where the old content is
  bool restored;       // the file holds its old content again
};

class WriteInPlaceBroken : public testing::TestWithParam<BreakCase> {};

TEST_P(WriteInPlaceBroken, SaysWhichStepFailedAndWhy) {
  ScratchDir dir;
  fs::create_directory("tmp");
  const std::string old = "the old picture, longer than the new one";
  const std::string bytes = "new picture";
  WriteWholeFile("pic", old);
  Output("ln pic other-name");
  KeptFiles kept;
  if (GetParam().keptAlready) kept.insert((fs::canonical(".") / "pic").string());
  ::setenv("TMPDIR", (dir.path() / "tmp").c_str(), 1);
  const auto breakAs = [](Fault fault) {
    if (fault == Fault::kWriteOnly) ReopenAs("pic", O_WRONLY);
    if (fault == Fault::kReadOnly) ReopenAs("pic", O_RDONLY);
    if (fault == Fault::kScribbled) WriteWholeFile("other-name", "scribbled");
  };
  std::string result;
  {
    StepHook hook([&](std::string_view step) {
      if (step == GetParam().step) breakAs(GetParam().fault);
      if (step == "restore") breakAs(GetParam().atRestore);
    });
    result = WriteFileSafely("pic", bytes, kept);
  }
  ::unsetenv("TMPDIR");

  const std::set<std::string> copies = Entries("tmp");
  std::string reason = GetParam().reason;
  if (const auto at = reason.find("COPY"); at != std::string::npos) {
    ASSERT_EQ(copies.size(), 1u) << "the copy in $TMPDIR stays";
    const fs::path copy = dir.path() / "tmp" / *copies.begin();
    EXPECT_EQ(ReadWholeFile(copy), old);
    reason.replace(at, 4, copy.string());
  } else {
    EXPECT_EQ(copies, std::set<std::string>{}) << "the copy in $TMPDIR is gone";
  }
  EXPECT_EQ(result, reason);
  if (GetParam().restored) {
    EXPECT_EQ(ReadWholeFile("pic"), old);
  } else {
    EXPECT_NE(ReadWholeFile("pic"), old);
  }
  EXPECT_EQ(ReadWholeFile("other-name"), ReadWholeFile("pic"));
  if (!GetParam().keptAlready) {
    EXPECT_EQ(ReadWholeFile("pic~"), old);
  }
}

INSTANTIATE_TEST_SUITE_P(
    RealFiles, WriteInPlaceBroken,
    testing::Values(
        BreakCase{"ReadBackFails", false, "read back", Fault::kWriteOnly, Fault::kNone,
                  "read back: Bad file descriptor", true},
        BreakCase{"ReadBackDiffers", false, "read back", Fault::kScribbled, Fault::kNone,
                  "Written bytes differ", true},
        BreakCase{"CutAndRestoreFail", false, "cut", Fault::kReadOnly, Fault::kNone,
                  "cut: Invalid argument; restore: Bad file descriptor; the old content is in pic~",
                  false},
        BreakCase{"ReadBackFailsCopiedToTmpdir", true, "read back", Fault::kWriteOnly, Fault::kNone,
                  "read back: Bad file descriptor", true},
        BreakCase{"RestoreFailsCopiedToTmpdir", true, "read back", Fault::kWriteOnly,
                  Fault::kReadOnly,
                  "read back: Bad file descriptor; restore: Bad file descriptor; the old content "
                  "is in COPY",
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A save killed: at every step, at random moments, with and without unnamed
// temporary files (RealFiles/SaveKilled.WithoutUnnamedTemporaryFiles runs
// these tests with O_TMPFILE failing).

// Longer than a screen file, as the file of the fault this guards against.
const std::string kFirst(17568, 'i');
const std::string kLong(17568, 'a');
const std::string kShort(1968, 'b');

// Whether `file` is `bytes` written over `old` and stopped before the cut:
// the first k bytes of `bytes`, then those of `old` from k on.
bool IsMix(const std::string& file, const std::string& bytes, const std::string& old) {
  std::size_t same = 0;  // the longest k the start of `bytes` allows
  while (same < file.size() && same < bytes.size() && file[same] == bytes[same]) ++same;
  if (file.size() > old.size()) return same == file.size();
  if (file.size() < old.size()) return false;
  std::size_t from = file.size();  // the smallest k the end of `old` allows
  while (from > 0 && file[from - 1] == old[from - 1]) --from;
  return from <= same;
}

// The process id in a name PREFIX PID . N SUFFIX, or 0.
pid_t PidIn(const std::string& name, std::string_view prefix, std::string_view suffix) {
  if (!name.starts_with(prefix) || !name.ends_with(suffix)) return 0;
  const std::string middle =
      name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  const std::size_t dot = middle.find('.');
  if (dot == 0 || dot == std::string::npos || dot + 1 == middle.size()) return 0;
  if (middle.find_first_not_of("0123456789.") != std::string::npos) return 0;
  return static_cast<pid_t>(std::stol(middle.substr(0, dot)));
}

uid_t OwnerOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_uid;
}

struct KillCase {
  const char* name;
  const char* setup;  // shell commands on "pic" in files/
  bool superuser;     // needs the superuser, for files of the user nobody
  bool nobodyWrites;  // the writer is nobody, in files/ which it may not write
};

// The files of a kill test: the file saved in files/, the writer's $TMPDIR
// tmp/, the processes that wrote, and what the file and its copies held.
class KillScene {
 public:
  explicit KillScene(const KillCase& c) : case_(c) {
    fs::create_directory("files");
    fs::create_directory("tmp");
    fs::permissions(".", fs::perms::others_exec, fs::perm_options::add);
    fs::permissions("tmp", fs::perms::all | fs::perms::sticky_bit);
    Reset();
  }

  // Makes the file what it was at the start, leaving every temporary file and
  // copy that kills left.
  void Reset() {
    for (const char* name : {"pic", "pic~", "other-name"}) fs::remove(fs::path("files") / name);
    WriteWholeFile("files/pic", kFirst);
    Output(std::string("cd files && ") + case_.setup);
  }

  // Starts a writer: one run of the program that writes each of `contents`
  // in turn as pic (again and again if `forever`); killed at its step
  // `killAt` if that is not 0.
  pid_t Start(const std::vector<std::string>& contents, bool forever, int killAt = 0) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setenv("TMPDIR", (fs::current_path() / "tmp").c_str(), 1);
      if (::chdir("files") != 0 || (case_.nobodyWrites && !BecomeNobody())) ::_exit(2);
      static int steps = 0;
      static int stopAt = 0;
      stopAt = killAt;
      if (killAt > 0) {
        SetSafeWriteHook([](std::string_view) {
          if (++steps == stopAt) ::raise(SIGKILL);
        });
      }
      KeptFiles kept;
      do {
        for (const std::string& bytes : contents) {
          if (!WriteFileSafely("pic", bytes, kept).empty()) ::_exit(3);
        }
      } while (forever);
      ::_exit(0);
    }
    ours_.insert(pid);
    return pid;
  }

  // Runs a writer to its end; how it ended (waitpid).
  int Run(const std::vector<std::string>& contents, int killAt = 0) {
    int status = 0;
    ::waitpid(Start(contents, false, killAt), &status, 0);
    return status;
  }

  // What is wrong with the files now; an empty list when under the name
  // there is the old content, the new content, or a mix whose whole old
  // content has a name, and nothing is left that is not a writer's.
  std::vector<std::string> Problems() {
    std::vector<std::string> problems;
    std::vector<std::string> copies;  // the contents of the copies that have a name
    const uid_t writer = case_.nobodyWrites ? kNobody : ::geteuid();
    for (const std::string dir : {"files", "tmp"}) {
      for (const std::string& name : Entries(dir)) {
        const fs::path path = fs::path(dir) / name;
        if (const pid_t pid = PidIn(name, ".tessellographer.", ".tmp"); pid != 0) {
          // Killed while a file had a temporary name: the name says whose.
          if (!ours_.contains(pid)) problems.push_back(path.string() + " is no writer's");
          if (OwnerOf(path) != writer) problems.push_back(path.string() + " is another user's");
          leftNamed_.insert(path);
          continue;
        }
        const bool copy = (dir == "files" && name == "pic~") ||
                          (dir == "tmp" && ours_.contains(PidIn(name, "pic~.", "")));
        if (copy) {
          const std::string bytes = ReadWholeFile(path);
          if (!known_.contains(bytes)) problems.push_back(path.string() + " is not a whole copy");
          copies.push_back(bytes);
          ++checked_;
        } else if (dir != "files" || (name != "pic" && name != "other-name")) {
          problems.push_back(path.string() + " should not be there");
        }
      }
    }
    if (!fs::exists("files/pic")) {
      problems.push_back("files/pic is gone");
      return problems;
    }
    const std::string file = ReadWholeFile("files/pic");
    ++checked_;
    const auto mixOfACopy = [&] {
      for (const std::string& bytes : {kLong, kShort}) {
        for (const std::string& old : copies) {
          if (IsMix(file, bytes, old)) return true;
        }
      }
      return false;
    };
    if (!known_.contains(file) && !mixOfACopy()) {
      problems.push_back("files/pic is neither old nor new, and its old content is nowhere");
    }
    known_.insert(file);  // what the next write replaces
    if (fs::exists("files/other-name")) {
      ++checked_;
      if (ReadWholeFile("files/other-name") != file) problems.push_back("the links differ");
    }
    return problems;
  }

  // The temporary files left now.
  int Strays() const {
    int strays = 0;
    for (const std::string dir : {"files", "tmp"}) {
      for (const std::string& name : Entries(dir)) {
        strays += IsTemporaryName(name) ? 1 : 0;
      }
    }
    return strays;
  }

  int Copies() const {
    int copies = 0;
    for (const std::string& name : Entries("tmp")) copies += PidIn(name, "pic~.", "") != 0;
    return copies;
  }

  std::string Figures(int kills) const {
    return std::to_string(kills) + " kills (" +
           (std::getenv("TG_O_TMPFILE_FAILS") != nullptr ? "O_TMPFILE failing" : "O_TMPFILE") +
           "), " + std::to_string(checked_) + " files checked, " +
           std::to_string(leftNamed_.size()) + " named temporary files left by kills, " +
           std::to_string(Copies()) + " copies in $TMPDIR";
  }

 private:
  KillCase case_;
  std::set<pid_t> ours_;
  std::set<std::string> known_ = {kFirst, kLong, kShort};
  int checked_ = 0;
  std::set<fs::path> leftNamed_;
};

// Where the kill tests write: in memory where the machine has a shared memory
// file system. A kill, unlike a power cut, loses nothing written before it, so
// the disk adds nothing to them but the time its flushes take, and the kills
// are spread over a writer's life.
fs::path KillTestParent() {
  return ::access("/dev/shm", W_OK | X_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path();
}

class SaveKilled : public testing::TestWithParam<KillCase> {
 protected:
  void SetUp() override {
    if (GetParam().superuser && ::geteuid() != 0) {
      GTEST_SKIP() << "needs the superuser, to make files and processes of the user nobody";
    }
    if (std::getenv("TG_O_TMPFILE_FAILS") != nullptr) {
      // The library that makes O_TMPFILE fail must be loaded, or this run
      // proves nothing.
      const int fd = ::open(".", O_TMPFILE | O_RDWR, 0600);
      ASSERT_LT(fd, 0);
      ASSERT_EQ(errno, EOPNOTSUPP);
    }
  }

  // The save after the kills: one more run of the writer, which writes as
  // every killed one did; no temporary file may outlive it.
  void SaveOnceMore(KillScene& scene, int kills) {
    const int status = scene.Run({kShort, kLong});
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(scene.Strays(), 0);
    std::cout << "[ figures  ] " << GetParam().name << ": " << scene.Figures(kills) << ", "
              << scene.Strays() << " temporary files after the next save\n";
  }
};

TEST_P(SaveKilled, AtEveryStepLeavesTheOldTheNewOrAWholeCopyOfTheOld) {
  ScratchDir dir(KillTestParent());
  KillScene scene(GetParam());
  int kills = 0;
  for (int step = 1;; ++step) {
    scene.Reset();
    // One run that writes twice: the first write keeps pic~, the second
    // copies to $TMPDIR.
    const int status = scene.Run({kShort, kLong}, step);
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0);
      break;
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    ++kills;
    for (const std::string& problem : scene.Problems()) {
      ADD_FAILURE() << "killed at step " << step << ": " << problem;
    }
    ASSERT_LT(step, 100) << "the writer never ends";
  }
  EXPECT_GE(kills, 5);
  SaveOnceMore(scene, kills);
}

TEST_P(SaveKilled, AtRandomMomentsLeavesTheOldTheNewOrAWholeCopyOfTheOld) {
  constexpr int kRounds = 150;
  ScratchDir dir(KillTestParent());
  KillScene scene(GetParam());
  // Kills spread over the life of a writer that writes twice.
  const auto start = std::chrono::steady_clock::now();
  scene.Run({kShort, kLong});
  const auto life = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
  scene.Reset();
  std::mt19937 random(20261212);
  for (int round = 0; round < kRounds; ++round) {
    const pid_t pid = scene.Start({kLong, kShort}, true);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (life + 1)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    for (const std::string& problem : scene.Problems()) {
      ADD_FAILURE() << "round " << round << ": " << problem;
    }
  }
  SaveOnceMore(scene, kRounds);
}

INSTANTIATE_TEST_SUITE_P(
    RealFiles, SaveKilled,
    testing::Values(KillCase{"ByRename", "chmod 640 pic", false, false},
                    KillCase{"InPlaceTwoLinks", "ln pic other-name", false, false},
                    KillCase{"InPlaceAnotherUsersFile", "chown nobody:nogroup pic", true, false},
                    KillCase{"InPlaceUnwritableDirectory",
                             "chown nobody:nogroup pic && ln pic other-name", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The kill tests' judge, shown the leftovers it must accept and the faults it
// must not: planted by hand, the writers' processes real.
struct PlantCase {
  const char* name;
  std::string plant;  // shell commands; EARLIER and STRANGER stand for process ids
  bool fault;
};

class KillTestJudge : public testing::TestWithParam<PlantCase> {};

TEST_P(KillTestJudge, TellsLeftoversOfItsOwnWritersFromFaults) {
  if (GetParam().plant.find("nobody") != std::string::npos && ::geteuid() != 0) {
    GTEST_SKIP() << "needs the superuser, to make files of the user nobody";
  }
  ScratchDir dir;
  KillScene scene(KillCase{"ByRename", "true", false, false});
  // A writer of the scene that has ended, and a process that is none of its.
  const int status = scene.Run({kLong});
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const pid_t stranger = ::fork();
  if (stranger == 0) ::_exit(0);
  ::waitpid(stranger, nullptr, 0);
  const pid_t writer = scene.Start({kShort}, false);
  ::waitpid(writer, nullptr, 0);
  scene.Reset();

  std::string plant = GetParam().plant;
  for (const auto& [word, pid] : {std::pair<std::string, pid_t>{"EARLIER", writer},
                                  std::pair<std::string, pid_t>{"STRANGER", stranger}}) {
    for (std::size_t at; (at = plant.find(word)) != std::string::npos;) {
      plant.replace(at, word.size(), std::to_string(pid));
    }
  }
  Output(plant);
  const std::vector<std::string> problems = scene.Problems();
  EXPECT_EQ(!problems.empty(), GetParam().fault) << testing::PrintToString(problems);
}

// A mix: the short content written over the first and stopped before the cut.
const std::string kPlantMix =
    "head -c 1968 /dev/zero | tr '\\0' b > files/pic && "
    "head -c 15600 /dev/zero | tr '\\0' i >> files/pic";
const std::string kPlantFirst = "head -c 17568 /dev/zero | tr '\\0' i";

INSTANTIATE_TEST_SUITE_P(
    RealFiles, KillTestJudge,
    testing::Values(
        PlantCase{"NothingLeft", "true", false},
        PlantCase{"LeftoverOfAnEarlierWriter", "touch files/.tessellographer.EARLIER.3.tmp", false},
        PlantCase{"LeftoverInTmpdir", "touch tmp/.tessellographer.EARLIER.3.tmp", false},
        PlantCase{"TemporaryFileOfAStranger", "touch files/.tessellographer.STRANGER.3.tmp", true},
        PlantCase{"TemporaryFileGivenAway",
                  "touch files/.tessellographer.EARLIER.3.tmp && chown nobody "
                  "files/.tessellographer.EARLIER.3.tmp",
                  true},
        PlantCase{"MixWithoutACopy", kPlantMix, true},
        PlantCase{"MixWithTheOldAsNameTilde", kPlantMix + " && " + kPlantFirst + " > files/pic~",
                  false},
        PlantCase{"MixWithTheOldCopiedToTmpdir",
                  kPlantMix + " && " + kPlantFirst + " > tmp/pic~.EARLIER.1", false},
        PlantCase{"MixWithACopyOfAStranger",
                  kPlantMix + " && " + kPlantFirst + " > tmp/pic~.STRANGER.1", true},
        PlantCase{"CopyNotWhole", "head -c 100 files/pic > files/pic~", true},
        PlantCase{"SomethingElse", "touch files/pic.bak", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
  const char* name;
  const char* setup;
  bool ignoreSignal;  // the write is refused instead of the process killed
};

class SaveOverTheSizeLimit : public testing::TestWithParam<LimitCase> {};

// A process may not make files longer than 1,000 bytes; the new screen has
// 1,968. The save must leave the old file as it was, which a save that cut the
// file and wrote it in place could not, and say why.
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
    return WriteFileSafely("pic", std::string(1968, 'n')) == "write: File too large" ? 3 : 4;
  });
  if (GetParam().ignoreSignal) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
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
