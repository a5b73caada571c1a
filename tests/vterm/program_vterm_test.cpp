// The real program in a terminal window, played by libvterm on a
// pseudo-terminal: the start-up question about UTF-8, F7 after another
// program wrote over the screen, a long paste, and leaving the directory
// listing.

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "support/ScratchDir.h"
#include "vterm/ProgramOnVTerm.h"

namespace {

using namespace std::chrono_literals;
using tg::test::ReadWholeFile;
using tg::test::ScratchDir;

constexpr std::string_view kF2 = "\x1bOQ", kF4 = "\x1bOS", kF6 = "\x1b[17~", kF7 = "\x1b[18~",
                           kShiftF7 = "\x1b[18;2~", kF10 = "\x1b[21~", kDown = "\x1b[B";
constexpr std::string_view kMenuLabels = "1Help   2Save   3Load   4Dir";

bool Exited(const std::optional<int>& status, int code) {
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == code;
}

TEST(ProgramOnTerminal, ATerminalShowingUtf8AsSeveralCharactersIsToldWhy) {
  ProgramOnVTerm program(/*utf8=*/false);
  const std::optional<int> status = program.WaitForExit();
  EXPECT_TRUE(Exited(status, 4));
  EXPECT_TRUE(program.Shows("this terminal does not decode UTF-8"));
  EXPECT_TRUE(program.Shows("LANG=C.UTF-8 xterm"));
  EXPECT_FALSE(program.term().altScreen()) << "the terminal was not given back";
}

// What another program may write over the editor: a broadcast message that
// scrolls the screen, colours, a scrolling region and insert mode left on,
// the cursor moved, shown and reshaped, the line-drawing set chosen.
constexpr std::string_view kScribble =
    "\x1b[25;1H\r\n\x1b[1;33;44mBroadcast message from root@host:\r\n\r\n"
    "The system is going down\r\n\x1b[5;5Hjunk\x1b[?25h\x1b[5 q\x1b(0lqqk\x1b[4h\x1b[3;20r";

TEST(ProgramOnTerminal, RedrawShowsExactlyTheDisplayAfterAScribble) {
  const struct {
    const char* what;
    std::string_view mode;  // the keys that enter the mode and leave it, and its label
    std::string_view leave;
    std::string_view label;
    std::string_view redraw;
  } cases[] = {
      {"F7", "", "", "7Redraw", kF7},
      {"Shift+F7", "", "", "7Redraw", kShiftF7},
      {"F4 in line-draw mode", kF6, kF10, "4Redraw", kF4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramOnVTerm program;
    ASSERT_TRUE(program.StartEditing());
    program.Type("Hello");
    program.Type(kDown);
    program.Type("World");
    program.Type(c.mode);
    ASSERT_TRUE(program.WaitForScreen("World"));
    ASSERT_TRUE(program.WaitForText(25, c.label));
    ASSERT_TRUE(program.Settle());
    const std::string shown = program.term().Snapshot();

    program.term().Feed(kScribble);
    ASSERT_NE(program.term().Snapshot(), shown);
    program.Type(c.redraw);
    EXPECT_TRUE(program.WaitFor([&] { return program.term().Snapshot() == shown; }));
    // Typing afterwards lands where it should: the scribble's modes are gone.
    program.Type(c.leave);
    program.Type("!");
    EXPECT_TRUE(program.WaitForText(2, "     World!"));
  }
}

// Letters only (the double quote is never typed); each round of 1,920 cells
// is shifted against the one before, so a lost or misplaced piece shows.
char PastedAt(std::size_t i) {
  constexpr std::string_view kLetters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  return kLetters[(i + i / 1920) % kLetters.size()];
}

TEST(ProgramOnTerminal, ALongPasteWaitsInTheTerminalAndArrivesWhole) {
  // A thousand times the keys the console lets wait; the benchmark pastes
  // 20 MB, more than the sanitized build here types in a test's time.
  constexpr std::size_t kPaste = 4u << 20;
  ScratchDir dir;
  // The sanitizer keeps freed memory for a while; only what the program holds counts here.
  ProgramOnVTerm program(/*utf8=*/true, {"ASAN_OPTIONS=quarantine_size_mb=1"});
  ASSERT_TRUE(program.StartEditing());
  program.Resize(20, 60);  // too small: no key can be taken meanwhile
  ASSERT_TRUE(program.WaitForScreen("(now 60 x 20)."));
  const long before = program.PeakMemoryKb();

  std::string paste(kPaste, ' ');
  for (std::size_t i = 0; i < kPaste; ++i) paste[i] = PastedAt(i);
  std::atomic<std::size_t> written{0};
  std::atomic<long> senderTid{0};
  std::thread sender([&] {
    senderTid = syscall(SYS_gettid);
    for (std::size_t at = 0; at < kPaste; at += 65536) {
      program.Type(std::string_view(paste).substr(at, 65536));
      written = at + 65536;
    }
  });
  // Until the sender has sent it all, or is held in write() while the
  // program waits with no time limit: a program that wanted the keys would
  // not wait while they are there to be read.
  const auto senderHeld = [&] {
    std::ifstream call("/proc/self/task/" + std::to_string(senderTid) + "/syscall");
    std::string number;
    return senderTid != 0 && call >> number && number == std::to_string(SYS_write);
  };
  EXPECT_TRUE(program.WaitFor(
      [&] { return written == kPaste || (program.WaitsForKey() && senderHeld()); }));
  EXPECT_LT(written, kPaste) << "the program read the whole paste while it could take no key";
  const long waiting = program.PeakMemoryKb();

  program.Resize(25, 80);
  while (written < kPaste) program.Pump(50ms);
  sender.join();
  program.Type(kF2);
  program.Type(kF2);
  program.Type("PASTE.SCR\r");
  ASSERT_TRUE(program.WaitFor([&] { return ReadWholeFile("PASTE.SCR").size() == 24 * 82; }, 300s));
  const long after = program.PeakMemoryKb();

  const std::string saved = ReadWholeFile("PASTE.SCR");
  for (int row = 0; row < 24; ++row) {
    std::string expected;
    for (int col = 0; col < 80; ++col) {
      const std::size_t cell = row * 80 + col;
      expected.push_back(PastedAt(cell + (kPaste - 1 - cell) / 1920 * 1920));
    }
    EXPECT_EQ(saved.substr(row * 82, 80), expected) << "row " << row + 1;
  }
  // 16 MB and more if the keys were all read ahead.
  EXPECT_LT(waiting - before, 4 * 1024) << "kB more while the paste waited";
  EXPECT_LT(after - before, 8 * 1024) << "kB more once it was typed";
}

TEST(ProgramOnTerminal, DirectoryListingCanBeLeftAtOnce) {
  ScratchDir dir;
  for (int i = 0; i < 600; ++i) {
    std::ofstream(dir.path() / ("file" + std::to_string(i) + ".scr")) << "x";
  }
  const struct {
    const char* what;
    std::string_view key;
  } cases[] = {{"Esc", "\x1b"}, {"Ctrl+C", "\x03"}, {"F10", kF10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramOnVTerm program;
    ASSERT_TRUE(program.StartEditing());
    program.Type("Hello");
    program.Type(kF2);
    program.Type(kF4);
    ASSERT_TRUE(program.WaitForText(24, "Strike a key for more"));
    program.Type(c.key);
    ASSERT_TRUE(program.WaitForText(25, kMenuLabels)) << "not back in the file menu";
    EXPECT_EQ(program.term().RowText(1), "Hello");
    program.Type(kF10);
    EXPECT_TRUE(program.WaitForText(25, "10Exit")) << "F10 of the file menu again";
  }
}

}  // namespace
