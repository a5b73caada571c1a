#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/Editor.h"
#include "support/FakeConsole.h"

namespace tg::test {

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
  // Input as a terminal sends it, read by the terminal layer's decoder:
  // keys, and pastes between CSI 200 ~ and CSI 201 ~.
  void Terminal(std::string_view bytes);
  // `text` pasted (bracketed) into the terminal.
  void Paste(std::string_view text) { Terminal("\x1b[200~" + std::string(text) + "\x1b[201~"); }

  const Editor& editor() const { return editor_; }
  const Display& display() const { return console_.display(); }
  FakeConsole& console() { return console_; }

  // Document row `row` and display row `row` as 80 bytes.
  std::string DocRow(int row) const { return std::string(editor_.doc.Row(row)); }
  std::string ScreenRow(int row) const;
  std::pair<int, int> Cursor() const { return {editor_.cursorRow, editor_.cursorCol}; }
  // True when the display shows exactly the document on rows 1 to 24.
  bool DisplayMirrorsDocument() const;
  std::optional<int> exitStatus() const { return exitStatus_; }

 private:
  FakeConsole console_{FakeConsole::Pacing::kAllAtOnce, FakeConsole::WhenOut::kBlock};
  Editor editor_;
  std::optional<int> exitStatus_;
  std::thread thread_;
};

}  // namespace tg::test
