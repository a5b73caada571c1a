#include "support/Harness.h"

#include "editor/CommandLine.h"
#include "editor/Init.h"
#include "editor/TitlePages.h"
#include "support/Keys.h"

namespace tg::test {

std::optional<KeyEvent> ScriptConsole::PollKey() {
  std::lock_guard lock(mutex_);
  if (keys_.empty()) return std::nullopt;
  KeyEvent key = keys_.front();
  keys_.pop_front();
  return key;
}

void ScriptConsole::WaitForKey() {
  std::unique_lock lock(mutex_);
  while (keys_.empty()) {
    if (closing_) throw Closed{};
    idle_ = true;
    changed_.notify_all();
    changed_.wait(lock);
  }
  idle_ = false;
}

Console::Clock::time_point ScriptConsole::Now() {
  std::lock_guard lock(mutex_);
  return now_;
}

void ScriptConsole::SleepFor(Clock::duration duration) {
  std::lock_guard lock(mutex_);
  now_ += duration;
  slept_ += duration;
}

Console::Clock::duration ScriptConsole::slept() const {
  std::lock_guard lock(mutex_);
  return slept_;
}

void ScriptConsole::Push(const std::vector<KeyEvent>& keys) {
  std::lock_guard lock(mutex_);
  keys_.insert(keys_.end(), keys.begin(), keys.end());
  idle_ = false;
  changed_.notify_all();
}

void ScriptConsole::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return (idle_ && keys_.empty()) || finished_; });
}

void ScriptConsole::Close() {
  std::lock_guard lock(mutex_);
  closing_ = true;
  changed_.notify_all();
}

void ScriptConsole::Finish() {
  std::lock_guard lock(mutex_);
  finished_ = true;
  changed_.notify_all();
}

Harness::Harness(std::vector<std::string> args, bool titlePages)
    : editor_(console_, DisplayMode::kColor) {
  std::vector<std::string_view> views(args.begin(), args.end());
  StartupRequest request = ParseCommandLine(views, /*noColor=*/false);
  editor_.displayMode = request.displayMode;
  editor_.commandWords = request.words;
  thread_ = std::thread([this, titlePages] {
    try {
      if (titlePages) ShowTitlePages(editor_);
      exitStatus_ = RunEditor(editor_);
    } catch (const ScriptConsole::Closed&) {
    }
    console_.Finish();
  });
  console_.WaitUntilIdle();
}

Harness::~Harness() {
  console_.Close();
  thread_.join();
}

void Harness::Press(const Keys& keys) {
  console_.Push(keys);
  console_.WaitUntilIdle();
}

void Harness::Type(std::string_view text) {
  Press(keys::Text(text));
}

std::string Harness::ScreenRow(int row) const {
  return std::string(display().RowText(row));
}

bool Harness::DisplayMirrorsDocument() const {
  for (int row = 1; row <= Document::kRows; ++row) {
    if (ScreenRow(row) != DocRow(row)) return false;
  }
  return true;
}

}  // namespace tg::test
