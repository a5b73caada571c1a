/*
 * Checks that typed text lands at the very start of document row one.
 */
#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/Keys.h"

namespace tg::test {
TEST(Smoke, TypesText) {
  Harness h;
  h.Type("Hi");
  EXPECT_EQ(h.DocRow(1).substr(0, 3), "Hi ");
}
}  // namespace tg::test
