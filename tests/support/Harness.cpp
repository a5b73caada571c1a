/*
 * Runs a real editor on its own thread against a FakeConsole so that tests can drive it step by
 * step. The constructor parses `args` as a command line, starts the thread, optionally through the
 * title pages, and waits until the editor first asks for a key. Press, Type and Terminal return
 * only once the editor is idle again, so its state can be read straight away. The destructor
 * closes the console, which makes the waiting editor throw Closed, and then joins the thread.
 */
#include "support/Harness.h"

#include "editor/CommandLine.h"
#include "editor/Init.h"
#include "editor/TitlePages.h"
#include "support/Keys.h"
#include "terminal/KeyDecoder.h"

namespace tg::test {

Harness::Harness(std::vector<std::string> args, bool titlePages)
    : editor_(console_, DisplayMode::kColor) {
  std::vector<std::string_view> views(args.begin(), args.end());
  StartupRequest request = ParseCommandLine(views, /*noColor=*/false);
  editor_.displayMode = request.displayMode;
  editor_.startupFile = request.startupFile;
  thread_ = std::thread([this, titlePages] {
    try {
      if (titlePages) ShowTitlePages(editor_);
      exitStatus_ = RunEditor(editor_);
    } catch (const FakeConsole::Closed&) {
    }
    // Finish runs whether the editor returned or was closed, so WaitUntilIdle is released in both
    // cases.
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

// Decodes raw terminal bytes into keys with a KeyDecoder, feeding the whole string and then
// flushing.
void Harness::Terminal(std::string_view bytes) {
  KeyDecoder decoder;
  std::vector<KeyEvent> keys;
  decoder.Feed(bytes, keys);
  decoder.Flush(keys);
  for (const KeyEvent& key : keys) {
    // Each paste key takes the decoder's next paste text, so pastes stay paired with their keys in
    // order.
    if (key.extended() && key.code == scan::kPaste) {
      console_.PushPaste(decoder.TakePaste());
    } else {
      console_.Push({key});
    }
  }
  console_.WaitUntilIdle();
}

std::string Harness::ScreenRow(int row) const {
  return std::string(display().RowText(row));
}

bool Harness::DisplayMirrorsDocument() const {
  // True only when every document row, 1 to Document::kRows, shows unchanged on the screen row of
  // the same number.
  for (int row = 1; row <= Document::kRows; ++row) {
    if (ScreenRow(row) != DocRow(row)) return false;
  }
  return true;
}

}  // namespace tg::test
