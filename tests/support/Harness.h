#pragma once

#include <condition_variable>
#include <deque>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/Editor.h"
#include "screenkit/Console.h"

namespace tg::test {

// A console with no terminal behind it: keys come from a script, the clock
// moves only when the editor pauses, and the harness learns when the editor
// has run out of keys and waits for more.
class ScriptConsole : public Console {
 public:
  // Thrown inside the editor when the harness shuts it down.
  struct Closed {};

  Display& display() override { return display_; }
  const Display& display() const { return display_; }
  std::optional<KeyEvent> PollKey() override;
  void WaitForKey() override;
  void Present() override {}
  Clock::time_point Now() override;
  void SleepFor(Clock::duration duration) override;

  void Push(const std::vector<KeyEvent>& keys);
  void WaitUntilIdle();
  void Close();
  void Finish();  // the editor has returned
  Clock::duration slept() const;

 private:
  Display display_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<KeyEvent> keys_;
  bool idle_ = false;
  bool closing_ = false;
  bool finished_ = false;
  Clock::time_point now_{};
  Clock::duration slept_{};
};

// Runs the editor on a thread of its own, from start-up with `args` as its
// command line. Each Press() returns once the editor has handled every key
// and waits for the next, so a test can read the state in between.
class Harness {
 public:
  using Keys = std::vector<KeyEvent>;

  // With `titlePages`, start-up shows the title pages first, as the program does.
  explicit Harness(std::vector<std::string> args = {}, bool titlePages = false);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  void Press(const Keys& keys);
  void Press(std::initializer_list<KeyEvent> keys) { Press(Keys(keys)); }
  void Type(std::string_view text);

  const Editor& editor() const { return editor_; }
  const Display& display() const { return console_.display(); }
  ScriptConsole& console() { return console_; }

  // Document row `row` and display row `row` as 80 bytes.
  std::string DocRow(int row) const { return std::string(editor_.doc.Row(row)); }
  std::string ScreenRow(int row) const;
  std::pair<int, int> Cursor() const { return {editor_.cursorRow, editor_.cursorCol}; }
  // True when the display shows exactly the document on rows 1 to 24.
  bool DisplayMirrorsDocument() const;
  std::optional<int> exitStatus() const { return exitStatus_; }

 private:
  ScriptConsole console_;
  Editor editor_;
  std::optional<int> exitStatus_;
  std::thread thread_;
};

}  // namespace tg::test
