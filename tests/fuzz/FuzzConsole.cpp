/*
 * Gives the editor one queued key per wait: WaitForKey checks the watched editor's invariants and
 * aborts on a broken one, then releases a key that only the next PollKey returns.
 */
#include "FuzzConsole.h"

#include <cstdio>
#include <cstdlib>

#include "support/Invariants.h"

namespace tg::fuzz {

std::optional<KeyEvent> FuzzConsole::PollKey() {
  if (!released_ || next_ >= keys_.size()) return std::nullopt;
  released_ = false;
  return keys_[next_++];
}

void FuzzConsole::WaitForKey() {
  if (editor_ != nullptr) {
    const std::string wrong = test::CheckInvariants(*editor_);
    if (!wrong.empty()) {
      std::fprintf(stderr, "invariant broken after key %zu: %s\n", next_, wrong.c_str());
      std::abort();
    }
  }
  if (next_ >= keys_.size()) throw OutOfKeys{};
  released_ = true;
}

}  // namespace tg::fuzz
