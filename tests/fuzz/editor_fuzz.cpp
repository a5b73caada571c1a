// The whole editor driven by arbitrary key sequences from Init, with its
// invariants checked each time it waits for the next key.

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "editor/Init.h"
#include "support/FakeConsole.h"
#include "support/FuzzKeys.h"
#include "support/Invariants.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kScratchPrefix = "tg_editor_fuzz_";

// The folder to remove at exit; made before the handler that removes it, so
// it outlives the handler.
fs::path g_removeAtExit;

// Removes the scratch folders of fuzzing processes that have died (killed,
// or ended by a crash, which skips the removal at exit).
void RemoveStaleScratchFolders(const fs::path& parent) {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(parent, ignored)) {
    const std::string name = entry.path().filename();
    if (!name.starts_with(kScratchPrefix)) continue;
    const std::string digits = name.substr(kScratchPrefix.size());
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(digits));
    if (::kill(pid, 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ignored);
  }
}

// The files the editor saves land in a scratch folder of this process. It is
// the current directory only while an input runs, so that libFuzzer's own
// relative paths (the corpus folders, the files it adds to them) keep
// meaning what they meant where it was started; it is emptied after every
// input and removed at the end.
class ScratchFolder {
 public:
  static ScratchFolder& Get() {
    static ScratchFolder folder;
    return folder;
  }
  void Enter() { fs::current_path(path_); }
  void Leave() {
    fs::current_path(home_);
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(path_, ignored)) {
      fs::remove_all(entry.path(), ignored);
    }
  }

 private:
  ScratchFolder()
      : home_(fs::current_path()),
        path_(fs::temp_directory_path() /
              (std::string(kScratchPrefix) + std::to_string(::getpid()))) {
    RemoveStaleScratchFolders(path_.parent_path());
    fs::create_directories(path_);
    g_removeAtExit = path_;
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(g_removeAtExit, ignored);
    });
  }
  fs::path home_;
  fs::path path_;
};

}  // namespace

// A crash report is written while an input runs, with the scratch folder as
// the current directory: it goes where the fuzzer was started instead,
// unless the command line says where.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  ScratchFolder::Get();
  static std::vector<char*> args(*argv, *argv + *argc);
  const bool told = std::any_of(args.begin(), args.end(), [](const char* arg) {
    const std::string_view flag = arg;
    return flag.starts_with("-artifact_prefix=") || flag.starts_with("-exact_artifact_path=");
  });
  if (told || args.empty()) return 0;
  static std::string prefix = "-artifact_prefix=" + fs::current_path().string() + "/";
  args.insert(args.begin() + 1, prefix.data());
  *argc = static_cast<int>(args.size());
  args.push_back(nullptr);
  *argv = args.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ScratchFolder::Get().Enter();
  // One key each time the editor waits, as a person typing slowly would,
  // with the invariants checked every time before it.
  tg::test::FakeConsole console(tg::test::FakeConsole::Pacing::kOnePerWait);
  console.Push(tg::test::FuzzKeys({data, size}));
  tg::Editor editor(console, tg::DisplayMode::kColor);
  console.onWait = [&] {
    const std::string wrong = tg::test::CheckInvariants(editor);
    if (wrong.empty()) return;
    std::fprintf(stderr, "invariant broken after key %zu: %s\n", console.taken(), wrong.c_str());
    std::abort();  // the report goes to the artifact prefix, named absolutely
  };
  try {
    tg::RunEditor(editor);  // returns when a key sequence confirmed the exit
  } catch (const tg::test::FakeConsole::OutOfKeys&) {
  }
  ScratchFolder::Get().Leave();
  return 0;
}
