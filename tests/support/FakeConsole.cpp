/*
 * Implements the scripted console. Push and PushPaste add to a key queue under mutex_, and PollKey
 * and TakePaste drain it on the editor's thread. WaitForKey blocks, or throws, when the queue is
 * empty. The idle and finished flags, with the changed_ condition, let WaitUntilIdle return once
 * the editor waits with no keys left or has returned. The clock is a counter that only SleepFor
 * moves.
 */
#include "support/FakeConsole.h"

#include <utility>

namespace tg::test {

std::optional<KeyEvent> FakeConsole::PollKey() {
  std::lock_guard lock(mutex_);
  if (keys_.empty()) return std::nullopt;
  // With kOnePerWait each WaitForKey lets one key through; later polls see none until the next
  // wait, even with keys queued.
  if (pacing_ == Pacing::kOnePerWait) {
    if (!released_) return std::nullopt;
    released_ = false;
  }
  const KeyEvent key = keys_.front();
  keys_.pop_front();
  ++taken_;
  return key;
}

Paste FakeConsole::TakePaste() {
  std::lock_guard lock(mutex_);
  if (pastes_.empty()) return {};
  Paste paste = std::move(pastes_.front());
  pastes_.pop_front();
  return paste;
}

void FakeConsole::CopyToClipboard(std::string_view utf8Text) {
  clipboard.emplace_back(utf8Text);
}

void FakeConsole::WaitForKey() {
  if (onWait) onWait();
  std::unique_lock lock(mutex_);
  while (keys_.empty()) {
    // With kThrow an empty script ends the run at once, before Close is even considered.
    if (whenOut_ == WhenOut::kThrow) throw OutOfKeys{};
    if (closing_) throw Closed{};
    // Marking idle wakes WaitUntilIdle in the test thread before this one sleeps; Push clears the
    // flag again.
    idle_ = true;
    changed_.notify_all();
    changed_.wait(lock);
  }
  idle_ = false;
  released_ = true;
}

void FakeConsole::Present() {
  ++presented_;
  if (keepFrames) frames.push_back(display_);
}

Console::Clock::time_point FakeConsole::Now() {
  std::lock_guard lock(mutex_);
  return now_;
}

void FakeConsole::SleepFor(Clock::duration duration) {
  std::lock_guard lock(mutex_);
  now_ += duration;
}

Console::Clock::duration FakeConsole::slept() const {
  std::lock_guard lock(mutex_);
  return now_ - Clock::time_point{};
}

std::size_t FakeConsole::taken() const {
  std::lock_guard lock(mutex_);
  return taken_;
}

void FakeConsole::Push(const std::vector<KeyEvent>& keys) {
  std::lock_guard lock(mutex_);
  keys_.insert(keys_.end(), keys.begin(), keys.end());
  idle_ = false;
  changed_.notify_all();
}

void FakeConsole::PushPaste(const Paste& paste) {
  std::lock_guard lock(mutex_);
  // The paste travels as a kPaste key in its place among the keys, and its text is queued
  // alongside for TakePaste.
  keys_.push_back(KeyEvent{0, scan::kPaste, scan::kPaste, 0});
  pastes_.push_back(paste);
  idle_ = false;
  changed_.notify_all();
}

void FakeConsole::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  // finished_ also releases waiters, so a test never hangs once the editor thread has returned.
  changed_.wait(lock, [this] { return (idle_ && keys_.empty()) || finished_; });
}

void FakeConsole::Close() {
  std::lock_guard lock(mutex_);
  closing_ = true;
  changed_.notify_all();
}

void FakeConsole::Finish() {
  std::lock_guard lock(mutex_);
  finished_ = true;
  changed_.notify_all();
}

}  // namespace tg::test
