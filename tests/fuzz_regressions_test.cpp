// Key sequences the editor fuzz target once broke the editor with, replayed
// one key at a time with the invariants checked after each.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "support/Cases.h"
#include "support/FuzzKeys.h"
#include "support/Harness.h"
#include "support/Invariants.h"

namespace tg::test {
namespace {

using test::PrintTo;

struct Regression {
  const char* name;
  std::vector<std::uint8_t> input;  // as the fuzz target read it
};

// Saves land in a scratch folder of the test's own.
class FuzzRegressions : public testing::TestWithParam<Regression> {
 protected:
  void SetUp() override {
    home_ = std::filesystem::current_path();
    scratch_ = std::filesystem::temp_directory_path() /
               ("tg_fuzz_regression_" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch_);
    std::filesystem::current_path(scratch_);
  }
  void TearDown() override {
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(scratch_);
  }

 private:
  std::filesystem::path home_, scratch_;
};

TEST_P(FuzzRegressions, KeepEveryInvariant) {
  Harness h;
  int count = 0;
  for (const KeyEvent& key : FuzzKeys(GetParam().input)) {
    h.Press({key});
    ++count;
    ASSERT_EQ(CheckInvariants(h.editor()), "") << "after key " << count;
  }
}

INSTANTIATE_TEST_SUITE_P(Editor, FuzzRegressions,
                         testing::Values(
                             // F5 waits; a mode opened and ended inside the wait asks for the main
                             // mode; F8 then enters graphics input, and the main loop restored the
                             // text-mode labels over it.
                             Regression{
                                 "GraphicsEnteredUnderAPendingRestore",
                                 {0x4, 0xf, 0xe0, 0xe0, 0x2, 0x4,  0x37, 0x4,  0xf,  0x35, 0x4,
                                  0x0, 0x0, 0x7,  0x7,  0x0, 0x13, 0x3a, 0x1e, 0x34, 0xb0}},
                             // F8 pressed while the file name of a save was typed ran after Enter,
                             // inside the save; the save's end then asked for the main mode.
                             Regression{"GraphicsEnteredInsideASave",
                                        {0x9, 0x9, 0x1b, 0x34, 0x15, 0x15, 0x15, 0x15, 0x7, 0x34,
                                         0x8, 0x0, 0x25, 0x1b, 0x1b, 0x34, 0x25, 0x1b}}),
                         CaseName());

}  // namespace
}  // namespace tg::test
