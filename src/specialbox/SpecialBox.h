#pragma once

#include <string>

namespace tg {

// The six characters of the special box, each one character or empty. An
// empty field draws nothing at its places. Kept for the whole run.
struct SpecialBox {
  std::string ul, ur, ll, lr, hs, vs;
};

}  // namespace tg
