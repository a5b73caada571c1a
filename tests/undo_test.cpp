// Undo and redo: every kind of change is one step that Alt+Z takes back and
// Alt+Y makes again, with the cursor; typed runs and line-draw strokes are
// one step each. (The same table runs on the real program in
// tests/vterm/forgiving_vterm_test.cpp.)

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/UndoHistory.h"
#include "core/UnsavedChanges.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"
#include "support/ScratchDir.h"

namespace tg::test {
namespace {

// Alt+Z undoes and Alt+Y redoes throughout this file.
const KeyEvent kUndo = keys::Alt('z');
const KeyEvent kRedo = keys::Alt('y');

// The document and the cursor: what undo and redo put back.
struct State {
  // The 24 document rows of 80 characters each; cursor is (row, column) from 1.
  std::vector<std::string> rows;
  std::pair<int, int> cursor;
  bool operator==(const State&) const = default;
};

State StateOf(const Harness& h) {
  State s;
  for (int row = 1; row <= 24; ++row) s.rows.push_back(h.DocRow(row));
  s.cursor = h.Cursor();
  return s;
}

// Prints only the rows that are not blank, trimmed of trailing spaces, so a failure message stays
// short.
void PrintTo(const State& s, std::ostream* os) {
  *os << "cursor " << s.cursor.first << "," << s.cursor.second;
  for (int row = 0; row < 24; ++row) {
    const std::size_t end = s.rows[row].find_last_not_of(' ');
    if (end != std::string::npos)
      *os << "\n  " << row + 1 << ": " << s.rows[row].substr(0, end + 1);
  }
}

// Opens the file menu with F2 and picks an entry by function key. The tests below use 2 to save
// and 3 to load, then type the name and confirm with Enter.
void FileMenu(Harness& h, int key, const std::string& name) {
  h.Press({keys::F(2), keys::F(key)});
  h.Type(name);
  h.Press({keys::Enter});
}

// Text around the cursor for every change to change, typed last on row 6.
void Scene(Harness& h) {
  h.Type("The quick brown fox");
  for (const char* row : {"ABCDEFGHIJKLMNOPQRST", "abcdefghijklmnopqrst", "01234567890123456789"}) {
    h.Press({keys::Enter});
    h.Type(row);
  }
  MoveTo(h, 6, 30);
  h.Type("the lazy dog");
  MoveTo(h, 3, 6);
}

struct ChangeCase {
  const char* name;
  std::function<void(Harness&)> change;
  // Such cases also undo and redo inside line-draw mode, then leave it with F10 before the final
  // checks.
  bool inLineDraw = false;   // undone and redone in line-draw mode, left afterwards
  // Pressed before the state is captured, so they are not part of the change. For example, Up
  // places Ins and Del on row 2, where the scene has text.
  Harness::Keys moves = {};  // first, to where the change is made
};

const std::vector<ChangeCase>& ChangeCases() {
  static const std::vector<ChangeCase> cases = {
      {"TypedRun", [](Harness& h) { h.Type("Hello"); }},
      {"Backspace", [](Harness& h) { h.Press({keys::Backspace}); }},
      {"BlankUp", [](Harness& h) { h.Press({keys::Ctrl('w')}); }},
      {"BlankDown", [](Harness& h) { h.Press({keys::Ctrl('z')}); }},
      {"BlankLeft", [](Harness& h) { h.Press({keys::Ctrl('a')}); }},
      {"BlankRight", [](Harness& h) { h.Press({keys::Ctrl('s')}); }},
      {"Ins", [](Harness& h) { h.Press({keys::Ins}); }, false, {keys::Up}},
      {"Del", [](Harness& h) { h.Press({keys::Del}); }, false, {keys::Up}},
      {"InsertRow", [](Harness& h) { h.Press({keys::AltIns}); }},
      {"DeleteRow", [](Harness& h) { h.Press({keys::AltDel}); }, false, {keys::Up}},
      {"CentreRow", [](Harness& h) { h.Press({keys::Ctrl('c')}); }, false, {keys::Up}},
      {"CentreEveryRow", [](Harness& h) { h.Press({keys::Alt('c')}); }},
      {"CentreVertically", [](Harness& h) { h.Press({keys::Alt('v')}); }},
      {"SingleBox",
       [](Harness& h) { h.Press({keys::PgDn}); },
       false,
       {keys::Home, keys::Right, keys::Right, keys::Down, keys::Down}},
      {"DoubleBox",
       [](Harness& h) { h.Press({keys::PgDn}); },
       false,
       {keys::CtrlHome, keys::Right, keys::Down}},
      {"Junction",
       [](Harness& h) {
         h.Press({keys::F(5), keys::Char('x')});
       }},
      {"Stroke",
       [](Harness& h) {
         h.Press({keys::F(6), keys::F(3), keys::Right, keys::Right, keys::F(2), keys::Down,
                  keys::Left, keys::F(3)});
       },
       true},
      {"StrokeEndedByLeaving",
       [](Harness& h) {
         h.Press({keys::F(6), keys::F(3), keys::Up, keys::Right, keys::F(10)});
       }},
      {"BlankInLineDraw",
       [](Harness& h) {
         h.Press({keys::F(6), keys::Ctrl('a')});
       },
       true},
      {"GraphicsCharacters",
       [](Harness& h) {
         h.Press({keys::F(8), keys::F(1), keys::F(5), keys::Char('-'), keys::F(2), keys::Esc});
       }},
      {"F9", [](Harness& h) { h.Press({keys::F(9)}); }},
      {"Load", [](Harness& h) { FileMenu(h, 3, "pic"); }},
  };
  return cases;
}

class EveryChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(EveryChange, IsOneStepThatUndoAndRedoTakeBackAndMakeAgain) {
  const ChangeCase& c = GetParam();
  ScratchDir dir;
  WriteWholeFile("pic", "Loaded from the disk\r\n\r\n  second line\r\n");
  Harness h;
  Scene(h);
  h.Press(c.moves);
  const State before = StateOf(h);
  // Counted after the moves, so the comparison at the end covers only the change, the undo and the
  // redo.
  const unsigned bells = h.display().bells();  // a box corner beeps
  c.change(h);
  const State after = StateOf(h);
  // Guards against a case that leaves the document untouched and would prove nothing.
  ASSERT_NE(after.rows, before.rows) << "the case changes nothing";

  h.Press({kUndo});
  EXPECT_EQ(StateOf(h), before);
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  h.Press({kRedo});
  EXPECT_EQ(StateOf(h), after);
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  h.Press({kUndo});
  EXPECT_EQ(StateOf(h), before);
  if (c.inLineDraw) h.Press({keys::F(10)});
  EXPECT_EQ(h.display().bells(), bells);
  // One step back further is the scene's last typed run.
  h.Press({kUndo});
  EXPECT_EQ(h.DocRow(6).substr(29, 12), std::string(12, ' '));
}

INSTANTIATE_TEST_SUITE_P(Undo, EveryChange, testing::ValuesIn(ChangeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Undo, ATypedRunEndsAtAnyOtherKeyAndAtTheEndOfItsRow) {
  Harness h;
  h.Type("ab");
  h.Press({keys::Right});
  h.Type("cd");
  MoveTo(h, 5, 78);
  // w, x and y fill columns 78 to 80. z wraps to row 6, column 1 and starts a new step because a
  // run ends with its row.
  h.Type("wxyz");  // wxy on row 5, z on row 6
  h.Press({kUndo});
  EXPECT_EQ(h.DocRow(6).substr(0, 2), "  ");
  EXPECT_EQ(h.DocRow(5).substr(77), "wxy");
  EXPECT_EQ(h.Cursor(), std::make_pair(6, 1));
  h.Press({kUndo});
  EXPECT_EQ(h.DocRow(5), std::string(80, ' '));
  EXPECT_EQ(h.Cursor(), std::make_pair(5, 78));
  h.Press({kUndo});
  EXPECT_EQ(h.DocRow(1).substr(0, 6), "ab    ");
  // The cursor returns to where the second run began, after Right moved it to column 4.
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 4));
  h.Press({kUndo});
  EXPECT_EQ(h.DocRow(1), std::string(80, ' '));
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 1));
}

TEST(Undo, GraphicsCharactersTypedByFunctionKeysJoinTheTypedRun) {
  Harness h;
  // In F8's graphics mode, the graphics characters typed with F1 and F5 join the same run as a and
  // b, so one undo clears all of them.
  h.Press({keys::F(8), keys::Char('a'), keys::F(1), keys::F(5), keys::Char('b')});
  h.Press({kUndo});
  EXPECT_EQ(h.DocRow(1), std::string(80, ' '));
  EXPECT_EQ(h.display().bells(), 0u);
  h.Press({kUndo});
  EXPECT_EQ(h.display().bells(), 1u);
}

TEST(Undo, AStrokeRunsFromPenDownToPenUpAndAnotherChangeSplitsIt) {
  Harness h;
  MoveTo(h, 5, 10);
  h.Press({keys::F(6), keys::F(3), keys::Right, keys::Right, keys::F(2), keys::Down, keys::F(3),
           keys::Right, keys::F(3), keys::Down, keys::Down, keys::F(5), keys::Char('x'),
           keys::Right});
  const std::string row5 = h.DocRow(5), row6 = h.DocRow(6), row7 = h.DocRow(7);
  // The stroke is split at the F5 junction; Right after the junction is its own step.
  h.Press({kUndo});  // the move after the junction
  EXPECT_EQ(h.DocRow(8).substr(12, 1), "\xc5");
  EXPECT_EQ(h.Cursor(), std::make_pair(8, 13));
  h.Press({kUndo});  // the junction
  EXPECT_EQ(h.DocRow(8).substr(12, 1), " ");
  h.Press({kUndo});  // the second stroke: down twice from row 6, column 13
  EXPECT_EQ(h.DocRow(6).substr(12, 1), " ");
  EXPECT_EQ(h.DocRow(7).substr(12, 1), " ");
  EXPECT_EQ(h.DocRow(5), row5);
  EXPECT_EQ(h.Cursor(), std::make_pair(6, 13));
  h.Press({kUndo});  // the first stroke, with its change of style in the middle
  EXPECT_EQ(h.DocRow(5), std::string(80, ' '));
  EXPECT_EQ(h.Cursor(), std::make_pair(5, 10));
  h.Press({kUndo});
  EXPECT_EQ(h.display().bells(), 1u);
  // Two redos restore both strokes exactly, without the junction.
  h.Press({kRedo, kRedo});
  EXPECT_EQ(h.DocRow(5), row5);
  EXPECT_EQ(h.DocRow(6), row6);
  EXPECT_EQ(h.DocRow(7), row7);
  EXPECT_EQ(h.DocRow(8), std::string(80, ' '));
}

TEST(Undo, ANewChangeDropsWhatCouldBeRedoneAndAnEmptyHistoryRingsTheBell) {
  Harness h;
  h.Press({kUndo, kRedo});
  // Undo and redo on an empty history each ring the bell.
  EXPECT_EQ(h.display().bells(), 2u);
  h.Type("one");
  h.Press({keys::Enter});
  h.Type("two");
  h.Press({kUndo});
  h.Type("three");
  // Typing "three" dropped the undone "two", so this redo has nothing to do and rings. Enter made
  // no step, so three undos reach the empty history.
  h.Press({kRedo});
  EXPECT_EQ(h.display().bells(), 3u);
  EXPECT_EQ(h.DocRow(2).substr(0, 6), "three ");
  h.Press({kUndo, kUndo, kUndo});
  EXPECT_EQ(h.DocRow(1), std::string(80, ' '));
  EXPECT_EQ(h.display().bells(), 4u);
}

TEST(Undo, TheRulerIsNotAChange) {
  Harness h;
  h.Type("ab");
  // Alt+R is not recorded, so this undo takes back the typed "ab". The redraw removes the ruler
  // from the display.
  h.Press({keys::Alt('r'), kUndo});
  EXPECT_EQ(h.DocRow(1), std::string(80, ' '));
  EXPECT_TRUE(h.DisplayMirrorsDocument());  // the ruler went with the redraw
  h.Press({kUndo});
  EXPECT_EQ(h.display().bells(), 1u);
}

TEST(Undo, AThousandStepsAreKept) {
  Harness h;
  Harness::Keys changes;
  // Loop runs kMaxSteps+1 times. Each Left ends the run, so every character is its own step.
  // Alternating a and b makes every overwrite of cell 1,1 a real change.
  for (int i = 0; i <= static_cast<int>(UndoHistory::kMaxSteps); ++i) {
    changes.push_back(keys::Char(i % 2 == 0 ? 'a' : 'b'));
    changes.push_back(keys::Left);
  }
  h.Press(changes);
  EXPECT_EQ(h.editor().undo.undoSteps(), UndoHistory::kMaxSteps);
  h.Press(Harness::Keys(UndoHistory::kMaxSteps, kUndo));
  // After kMaxSteps undos the cell holds the result of change 0, an 'a', because the step before
  // it was dropped.
  EXPECT_EQ(h.DocRow(1)[0], 'a') << "the first change is beyond the thousand kept";
  EXPECT_EQ(h.display().bells(), 0u);
  h.Press({kUndo});
  EXPECT_EQ(h.display().bells(), 1u);
  EXPECT_EQ(h.DocRow(1)[0], 'a');
}

TEST(Undo, BackToWhatWasSavedOrLoadedLeavesNoUnsavedChanges) {
  ScratchDir dir;
  WriteWholeFile("other", "from the disk\r\n");
  Harness h;
  h.Type("x");
  FileMenu(h, 2, "pic");
  h.Type("y");
  EXPECT_TRUE(HasUnsavedChanges(h.editor()));
  h.Press({kUndo});
  // Undo returns to the state that was saved, so nothing counts as unsaved.
  EXPECT_FALSE(HasUnsavedChanges(h.editor()));
  h.Press({kUndo});
  EXPECT_TRUE(HasUnsavedChanges(h.editor()));
  h.Press({kRedo});
  EXPECT_FALSE(HasUnsavedChanges(h.editor()));
  FileMenu(h, 3, "other");
  EXPECT_FALSE(HasUnsavedChanges(h.editor()));
  h.Press({kUndo});
  EXPECT_EQ(h.DocRow(1).substr(0, 2), "x ");
  // The load moved the reference point: the undone "x" differs from what was loaded.
  EXPECT_TRUE(HasUnsavedChanges(h.editor())) << "differs from what was loaded last";
}

TEST(Undo, F9IsUndoneAndTheHistorySurvivesIt) {
  Harness h;
  h.Type("abc");
  h.Press({keys::F(9)});
  h.Type("d");
  h.Press({kUndo});
  EXPECT_EQ(h.DocRow(1), std::string(80, ' '));
  // F9's blank screen is one step, and the steps before it remain.
  h.Press({kUndo});
  EXPECT_EQ(h.DocRow(1).substr(0, 4), "abc ");
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 4));
  h.Press({kUndo});
  EXPECT_EQ(h.DocRow(1), std::string(80, ' '));
  h.Press({kUndo});
  EXPECT_EQ(h.display().bells(), 1u);
}

TEST(Undo, TheScreenOpenedAtStartUpIsWhereUndoingStops) {
  ScratchDir dir;
  WriteWholeFile("start", "opened\r\n");
  Harness h({"start"});
  // Pressed so the undo below is handled after any pause from the start-up load; End changes
  // nothing.
  h.Press({keys::End});  // past the start-up load's pause, if any
  // The file loaded at start-up is the base of the history, so this undo leaves it in place and
  // rings.
  h.Press({kUndo});
  EXPECT_EQ(h.DocRow(1).substr(0, 7), "opened ");
  EXPECT_EQ(h.display().bells(), 1u);
}

// The history against a plain model that keeps every document whole.
TEST(UndoHistory, KeepsWhatWholeSnapshotsWouldKeep) {
  struct Snapshot {
    Document before, after;
    CursorCell cursorBefore, cursorAfter;
  };
  // A fixed seed makes every run replay the same rounds, so a failing round number can be
  // reproduced.
  std::mt19937 random(16);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  Document doc;
  UndoHistory history;
  history.Reset(doc);
  std::vector<Snapshot> undo, redo;
  CursorCell cursor;
  for (int round = 0; round < 1500; ++round) {  // fewer steps than are kept
    const int what = pick(0, 9);
    if (what < 6) {
      const Document was = doc;
      const CursorCell cursorWas = cursor;
      // One time in four, 1920 random writes, as many as the screen's 24 by 80 cells; otherwise
      // zero to six writes.
      const int cells = pick(0, 3) == 0 ? 1920 : pick(0, 6);
      for (int i = 0; i < cells; ++i) {
        doc.Put(pick(1, 24), pick(1, 80), static_cast<std::uint8_t>(pick(0, 255)));
      }
      // Every command here changes something: a run's step then begins
      // with its first command, as the model's does.
      if (doc == was) doc.Put(1, 1, static_cast<std::uint8_t>(doc.at(1, 1) ^ 1));
      cursor = {pick(1, 24), pick(1, 80)};
      const auto growth = static_cast<StepGrowth>(pick(0, 2));
      const std::size_t steps = history.undoSteps();
      // Record either adds a step or extends the last one. The model copies whichever happened,
      // judged by the step count.
      history.Record(doc, cursorWas, cursor, growth, pick(0, 1) == 1);
      if (history.undoSteps() == steps + 1) {
        undo.push_back({was, doc, cursorWas, cursor});
        redo.clear();
      } else {
        ASSERT_EQ(history.undoSteps(), steps) << "round " << round;
        ASSERT_FALSE(undo.empty());
        // An extended step keeps its original before-state and cursor, and takes the new
        // after-state.
        undo.back().after = doc;
        undo.back().cursorAfter = cursor;
        redo.clear();
      }
    } else if (what < 8) {
      // Undo reports whether there was a step. It must fail exactly when the model's undo list is
      // empty.
      ASSERT_EQ(history.Undo(doc, cursor), !undo.empty()) << "round " << round;
      if (undo.empty()) continue;
      ASSERT_EQ(doc, undo.back().before) << "round " << round;
      ASSERT_EQ(cursor, undo.back().cursorBefore);
      redo.push_back(undo.back());
      undo.pop_back();
    } else {
      ASSERT_EQ(history.Redo(doc, cursor), !redo.empty()) << "round " << round;
      if (redo.empty()) continue;
      ASSERT_EQ(doc, redo.back().after) << "round " << round;
      ASSERT_EQ(cursor, redo.back().cursorAfter);
      undo.push_back(redo.back());
      redo.pop_back();
    }
    // Checked every round, so the history never holds more than kMaxSteps steps.
    ASSERT_LE(history.undoSteps(), UndoHistory::kMaxSteps);
  }
}

}  // namespace
}  // namespace tg::test
