// The whole editor driven by arbitrary key sequences from Init, with its
// invariants checked each time it waits for the next key.

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/Init.h"
#include "support/FakeConsole.h"
#include "support/FuzzKeys.h"
#include "support/Invariants.h"

namespace {

// Files the editor saves land in a scratch folder of this process, removed
// when it ends.
void WorkInScratchFolder() {
  static const std::filesystem::path scratch = [] {
    const auto dir =
        std::filesystem::temp_directory_path() / ("tg_editor_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(scratch, ignored);
    });
    return dir;
  }();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WorkInScratchFolder();
  // One key each time the editor waits, as a person typing slowly would,
  // with the invariants checked every time before it.
  tg::test::FakeConsole console(tg::test::FakeConsole::Pacing::kOnePerWait);
  console.Push(tg::test::FuzzKeys({data, size}));
  tg::Editor editor(console, tg::DisplayMode::kColor);
  console.onWait = [&] {
    const std::string wrong = tg::test::CheckInvariants(editor);
    if (wrong.empty()) return;
    std::fprintf(stderr, "invariant broken after key %zu: %s\n", console.taken(), wrong.c_str());
    std::abort();
  };
  try {
    tg::RunEditor(editor);  // returns when a key sequence confirmed the exit
  } catch (const tg::test::FakeConsole::OutOfKeys&) {
  }
  return 0;
}
