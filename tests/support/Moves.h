#pragma once

#include "support/Harness.h"
#include "support/Keys.h"

namespace tg::test {

// Brings the cursor from wherever it is to (row, col) with the arrow keys.
inline void MoveTo(Harness& h, int row, int col) {
  Harness::Keys keys;
  auto [r, c] = h.Cursor();
  for (; r < row; ++r) keys.push_back(keys::Down);
  for (; r > row; --r) keys.push_back(keys::Up);
  for (; c < col; ++c) keys.push_back(keys::Right);
  for (; c > col; --c) keys.push_back(keys::Left);
  h.Press(keys);
}

}  // namespace tg::test
