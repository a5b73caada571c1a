#pragma once

#include <cstddef>
#include <vector>

#include "core/Editor.h"
#include "screenkit/Console.h"

namespace tg::fuzz {

// Gives the editor one key each time it waits, as a person typing slowly
// would, and checks the editor's invariants every time before it does. The
// clock is simulated, so pauses take no time. When the keys are used up,
// WaitForKey throws OutOfKeys.
class FuzzConsole : public Console {
 public:
  struct OutOfKeys {};

  explicit FuzzConsole(std::vector<KeyEvent> keys) : keys_(std::move(keys)) {}
  void Watch(const Editor* editor) { editor_ = editor; }

  Display& display() override { return display_; }
  std::optional<KeyEvent> PollKey() override;
  void WaitForKey() override;
  void Present() override {}
  Clock::time_point Now() override { return now_; }
  void SleepFor(Clock::duration duration) override { now_ += duration; }

 private:
  Display display_;
  std::vector<KeyEvent> keys_;
  std::size_t next_ = 0;
  bool released_ = false;
  const Editor* editor_ = nullptr;
  Clock::time_point now_{};
};

}  // namespace tg::fuzz
