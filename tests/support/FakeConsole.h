#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screenkit/Console.h"

namespace tg::test {

// A console with no terminal behind it, for the tests, the fuzz targets and
// the benchmarks: key presses come from a script, the clock moves only by the
// pauses the editor asks for, and each Present() is counted (and kept as a
// frame on request). A script may be added to from another thread while the
// editor runs.
class FakeConsole : public Console {
 public:
  // How the script's keys reach the editor.
  enum class Pacing {
    kAllAtOnce,   // every key is there to be polled
    kOnePerWait,  // one key each time the editor waits, as a person typing slowly
  };
  // What waiting for a key does once the script is used up.
  enum class WhenOut {
    kThrow,  // throw OutOfKeys: the editor's run ends there
    kBlock,  // wait for more keys (Push) or for Close(), which throws Closed
  };
  struct OutOfKeys {};
  struct Closed {};

  explicit FakeConsole(Pacing pacing = Pacing::kAllAtOnce, WhenOut whenOut = WhenOut::kThrow)
      : pacing_(pacing), whenOut_(whenOut) {}

  Display& display() override { return display_; }
  const Display& display() const { return display_; }
  std::optional<KeyEvent> PollKey() override;
  Paste TakePaste() override;
  void CopyToClipboard(std::string_view utf8Text) override;
  void WaitForKey() override;
  void Present() override;
  Clock::time_point Now() override;
  void SleepFor(Clock::duration duration) override;

  // Adds keys to the script.
  void Push(const std::vector<KeyEvent>& keys);
  // Adds a paste to the script: the key scan::kPaste, with `paste` its text.
  void PushPaste(const Paste& paste);
  // Blocks until the editor waits with the script used up, or has returned.
  void WaitUntilIdle();
  // Makes a blocked or later wait throw Closed.
  void Close();
  // Tells WaitUntilIdle that the editor has returned.
  void Finish();

  Clock::duration slept() const;
  // Keys the editor has taken so far.
  std::size_t taken() const;
  std::size_t presented() const { return presented_; }

  // Runs each time the editor waits for a key, before anything else.
  std::function<void()> onWait;
  // With keepFrames, a copy of the display at each Present().
  bool keepFrames = false;
  std::vector<Display> frames;
  // What was put on the clipboard, each time.
  std::vector<std::string> clipboard;

 private:
  const Pacing pacing_;
  const WhenOut whenOut_;
  Display display_;
  std::size_t presented_ = 0;

  mutable std::mutex mutex_;  // guards what follows
  std::condition_variable changed_;
  std::deque<KeyEvent> keys_;
  std::deque<Paste> pastes_;  // of the scan::kPaste keys in keys_ and those taken
  std::size_t taken_ = 0;
  bool released_ = false;  // kOnePerWait: the wait has let one key through
  bool idle_ = false;
  bool closing_ = false;
  bool finished_ = false;
  Clock::time_point now_{};
};

}  // namespace tg::test
