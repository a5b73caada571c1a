// The real program in a terminal window (libvterm on a pseudo-terminal):
// undo and redo after every kind of change, one after another in one run;
// a paste that holds F10, y and Enter; bracketed paste turned off again.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/ScratchDir.h"
#include "vterm/ProgramOnVTerm.h"

namespace {

using tg::test::ScratchDir;
using tg::test::WriteWholeFile;

constexpr std::string_view kUp = "\x1b[A", kDown = "\x1b[B", kRight = "\x1b[C", kLeft = "\x1b[D";
constexpr std::string_view kF1 = "\x1bOP", kF2 = "\x1bOQ", kF3 = "\x1bOR", kF5 = "\x1b[15~",
                           kF6 = "\x1b[17~", kF8 = "\x1b[19~", kF9 = "\x1b[20~", kF10 = "\x1b[21~";
constexpr std::string_view kUndo = "\x1bz", kRedo = "\x1by";

std::string Keys(std::initializer_list<std::string_view> keys) {
  std::string all;
  for (const std::string_view key : keys) all += key;
  return all;
}

// Moves the cursor to (row, col) with the arrow keys, from where the
// terminal shows it.
bool MoveTo(ProgramOnVTerm& program, int row, int col) {
  std::string keys;
  for (int r = program.term().cursorRow(); r < row; ++r) keys += kDown;
  for (int r = program.term().cursorRow(); r > row; --r) keys += kUp;
  for (int c = program.term().cursorCol(); c < col; ++c) keys += kRight;
  for (int c = program.term().cursorCol(); c > col; --c) keys += kLeft;
  program.Type(keys);
  return program.WaitFor(
      [&] { return program.term().cursorRow() == row && program.term().cursorCol() == col; });
}

// Types `keys`, each of which changes what the terminal shows, and waits
// until the program has taken them all and waits for the next.
bool TypeAndSettle(ProgramOnVTerm& program, std::string_view keys) {
  if (keys.empty()) return true;
  const std::string shown = program.term().Snapshot();
  program.Type(keys);
  return program.WaitFor([&] { return program.term().Snapshot() != shown; }) && program.Settle();
}

struct Change {
  const char* name;
  int row, col;                 // where it starts
  std::string prepare;          // keys that change nothing yet (a box corner, a mode)
  std::string change;           // the change itself
  std::string leave = {};       // after the undo and redo (a mode to leave)
  const char* paste = nullptr;  // pasted after `change`
};

TEST(ForgivingOnTerminal, UndoAndRedoAfterEveryKindOfChange) {
  ScratchDir dir;
  WriteWholeFile("pic", "Loaded from the disk\r\n\r\n  second line\r\n");
  const std::vector<Change> changes = {
      {"typed run", 3, 6, "", "Hello"},
      {"Backspace", 3, 6, "", "\x7f"},
      {"blank up", 3, 8, "", "\x17"},
      {"blank down", 3, 8, "", "\x1a"},
      {"blank left", 3, 10, "", "\x01"},
      {"blank right", 3, 10, "", "\x13"},
      {"Ins", 2, 3, "", "\x1b[2~"},
      {"Del", 2, 3, "", "\x1b[3~"},
      {"row inserted", 3, 1, "", "\x1b[2;3~"},
      {"row deleted", 3, 1, "", "\x1b[3;3~"},
      {"row centred", 2, 1, "", "\x03"},
      {"every row centred", 1, 1, "",
       "\x1b"
       "c"},
      {"centred vertically", 1, 1, "", "\x1bv"},
      {"single box", 16, 5, Keys({"\x1b[H", kRight, kRight, kRight, kDown, kDown}), "\x1b[6~"},
      {"double box", 19, 30, Keys({"\x1b[1;5H", kRight, kDown}), "\x1b[6~"},
      {"junction", 16, 7, "", Keys({kF5, "x"})},
      // Undone and redone in the mode, whose labels undo leaves as they are.
      {"line-draw stroke", 5, 40, Keys({kF6, kF3}), Keys({kRight, kRight, kDown, kLeft}),
       std::string(kF10)},
      {"graphics characters", 6, 60, std::string(kF8), Keys({kF1, kF5, "-", kF8}), "\x1b"},
      {"paste", 8, 10, "", "", "", "ab\r\n\"cd\""},
      {"load", 1, 1, "", Keys({kF2, kF3, "pic\r"})},
      {"F9", 1, 1, "", std::string(kF9)},
  };
  ProgramOnVTerm program;
  ASSERT_TRUE(program.StartEditing());
  program.Type(
      "The quick brown fox\rABCDEFGHIJKLMNOPQRST\rabcdefghijklmnopqrst\r01234567890123456789");
  ASSERT_TRUE(program.WaitForText(4, "01234567890123456789"));
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(MoveTo(program, c.row, c.col));
    ASSERT_TRUE(TypeAndSettle(program, c.prepare));
    const std::string before = program.term().Snapshot();
    program.Type(c.change);
    if (c.paste != nullptr) program.Paste(c.paste);
    ASSERT_TRUE(program.WaitFor([&] { return program.term().Snapshot() != before; }));
    ASSERT_TRUE(program.Settle());
    const std::string after = program.term().Snapshot();

    program.Type(kUndo);
    EXPECT_TRUE(program.WaitFor([&] { return program.term().Snapshot() == before; }))
        << "after Alt+Z:\n"
        << program.term().Snapshot() << "\nexpected:\n"
        << before;
    program.Type(kRedo);
    EXPECT_TRUE(program.WaitFor([&] { return program.term().Snapshot() == after; }))
        << "after Alt+Y:\n"
        << program.term().Snapshot() << "\nexpected:\n"
        << after;
    ASSERT_TRUE(TypeAndSettle(program, c.leave));
  }
  EXPECT_EQ(program.term().bells(), 2) << "the two box corners, nothing else";
}

TEST(ForgivingOnTerminal, APasteHoldingF10YAndEnterIsTextAndBracketedPasteEndsWithTheProgram) {
  ProgramOnVTerm program;
  ASSERT_TRUE(program.StartEditing());
  program.Type(kRight);
  program.Paste(Keys({"Hi", kF10, "y\r", kF10, "y\r\x1b[A", "there"}));
  ASSERT_TRUE(program.WaitForText(3, " there"));
  EXPECT_EQ(program.term().RowText(1), " Hiy");
  EXPECT_EQ(program.term().RowText(2), " y");
  EXPECT_EQ(program.term().RowText(25).substr(0, 7), "1Help  ");
  EXPECT_TRUE(program.Settle()) << "the paste ended the program";

  program.Type(kUndo);
  EXPECT_TRUE(program.WaitFor([&] { return program.term().RowText(1).empty(); }));
  program.Type(kF10);
  ASSERT_TRUE(program.WaitForScreen("Have You Saved (Y/N):"));
  program.Type("y\r");
  const std::optional<int> status = program.WaitForExit();
  ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_EQ(program.term().StartPaste(), "") << "bracketed paste is still on";
}

}  // namespace
