// Key sequences the editor fuzz target once broke the editor with, replayed
// one key at a time with the invariants checked after each.

#include <gtest/gtest.h>

#include <vector>

#include "support/FuzzKeys.h"
#include "support/Harness.h"
#include "support/Invariants.h"

namespace tg::test {
namespace {

struct Regression {
  const char* name;
  std::vector<std::uint8_t> input;  // as the fuzz target read it
};

class FuzzRegressions : public testing::TestWithParam<Regression> {};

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
                                  0x0, 0x0, 0x7,  0x7,  0x0, 0x13, 0x3a, 0x1e, 0x34, 0xb0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tg::test
