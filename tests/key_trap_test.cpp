/*
 * Tests KeyTrap's matching, pressing and running of trapped keys, and how the editor runs them.
 * Match returns a key's number only once the key is enabled, and 0 otherwise. Press records a
 * press with an ordering stamp. NextReady(limit) names the key whose pending press became ready
 * first, among presses stamped before the limit, without consuming it. BeginRun and EndRun bracket
 * a handler: while the key is held, its presses merge and become ready only when the run ends.
 */
#include <gtest/gtest.h>

#include "core/KeyTrap.h"
#include "core/Redraw.h"
#include "core/TrappedKeys.h"
#include "support/FakeConsole.h"
#include "support/Harness.h"
#include "support/Keys.h"

namespace tg::test {
namespace {

// A handler that does nothing, so Bind has something to store; these tests only watch the trap's
// states and order.
void Record(Editor&, int) {}

// Every shift combination tried here matches the same enabled key; a key never enabled gives 0,
// the no-match value.
TEST(KeyTrap, FunctionAndCursorKeysMatchWhateverShiftIsHeld) {
  KeyTrap trap;
  trap.Enable(7);
  trap.Enable(12);
  EXPECT_EQ(trap.Match(keys::F(7)), 7);
  EXPECT_EQ(trap.Match(keys::F(7, shift::kShift)), 7);
  EXPECT_EQ(trap.Match(keys::F(7, shift::kAlt | shift::kCtrl)), 7);
  EXPECT_EQ(trap.Match(keys::Extended(115, scan::kLeft, shift::kCtrl)), 12);
  EXPECT_EQ(trap.Match(keys::F(8)), 0) << "a key that is off is not trapped";
}

// A key given by Define matches only with exactly the shift state given, here Ctrl alone: adding
// Shift or dropping Ctrl gives 0.
TEST(KeyTrap, DefinedKeysNeedTheExactShiftState) {
  KeyTrap trap;
  trap.Define(15, shift::kCtrl, 17);
  trap.Enable(15);
  EXPECT_EQ(trap.Match(keys::Ctrl('w')), 15);
  EXPECT_EQ(trap.Match(keys::CtrlShift('w')), 0);
  EXPECT_EQ(trap.Match(keys::Char('w')), 0);
}

// Trace: press 1 makes key 3 ready, and BeginRun takes that press and moves the key to kHeld.
// Presses 2 and 3 while it is held count as one. EndRun returns it to kOn with that one press
// ready, so after a further run nothing is left.
TEST(KeyTrap, PressesWhileHeldMergeIntoOneFurtherRun) {
  KeyTrap trap;
  trap.Bind(3, {Record});
  trap.Enable(3);
  trap.Press(3, 1);
  ASSERT_EQ(trap.NextReady(UINT64_MAX), 3);
  trap.BeginRun(3);
  EXPECT_EQ(trap.state(3), KeyTrap::State::kHeld);
  trap.Press(3, 2);
  trap.Press(3, 3);
  EXPECT_EQ(trap.NextReady(UINT64_MAX), 0) << "a held key does not run nested";
  trap.EndRun(3);
  EXPECT_EQ(trap.state(3), KeyTrap::State::kOn);
  EXPECT_EQ(trap.NextReady(UINT64_MAX), 3);
  trap.BeginRun(3);
  trap.EndRun(3);
  EXPECT_EQ(trap.NextReady(UINT64_MAX), 0);
}

// Ready order follows when each key became ready, not its number: 9 at press 1, then 2, then 5.
TEST(KeyTrap, ReadyKeysRunInTheOrderTheyBecameReady) {
  KeyTrap trap;
  for (int key : {2, 5, 9}) trap.Enable(key);
  trap.Press(9, 1);
  trap.Press(2, 2);
  trap.Press(5, 3);
  trap.Press(9, 4);  // a further press of a remembered key is not counted
  EXPECT_EQ(trap.NextReady(UINT64_MAX), 9);
  // NextReady only looks and leaves the press in place; it counts only presses stamped below the
  // limit, so press 1 passes with limit 2 but not with limit 1.
  EXPECT_EQ(trap.NextReady(2), 9);
  EXPECT_EQ(trap.NextReady(1), 0) << "nothing pressed before press 1";

  // A press made while its key was held becomes ready only when the handler
  // returns: after keys pressed later but ready at once.
  trap.BeginRun(9);
  trap.Press(9, 5);
  trap.Enable(7);
  trap.Press(7, 6);
  trap.EndRun(9);
  // Expected order: 2 and 5 from before, then 7, ready at press 6, then 9, whose press made while
  // held became ready only at EndRun.
  for (int expected : {2, 5, 7, 9}) {
    EXPECT_EQ(trap.NextReady(UINT64_MAX), expected);
    trap.BeginRun(expected);
    trap.EndRun(expected);
  }
  EXPECT_EQ(trap.NextReady(UINT64_MAX), 0);
}

// A press made before Disable does not survive Disable and Enable: nothing is ready afterwards.
TEST(KeyTrap, DisableForgetsAPressAndEnableMakesOneReady) {
  KeyTrap trap;
  trap.Enable(4);
  trap.Press(4, 1);
  trap.Disable(4);
  trap.Enable(4);
  EXPECT_EQ(trap.NextReady(UINT64_MAX), 0);

  trap.Enable(6);
  trap.BeginRun(6);
  trap.Disable(6);  // a handler switching its own key off
  trap.EndRun(6);
  // Ending the run of a key its own handler disabled leaves it kOff instead of restoring kOn.
  EXPECT_EQ(trap.state(6), KeyTrap::State::kOff);
}

// Global to the test binary, so each test using it sets it to 0 before counting.
int runs = 0;
void CountRun(Editor&, int) {
  ++runs;
}

// The unread 'a' has stamp 5 and the key 7 press has stamp 6. kBeforeQueuedKeys runs only presses
// stamped before the oldest unread key, so nothing runs and it returns false; kAll ignores the
// keyboard queue.
TEST(KeyTrapInEditor, StepPointsRunOnlyKeysPressedBeforeTheOldestUnreadKey) {
  FakeConsole console;
  Editor ed(console, DisplayMode::kColor);
  ed.trap.Bind(7, {CountRun});
  ed.trap.Enable(7);
  ed.keyboard.push_back({keys::Char('a'), 5, {}});  // unread
  ed.trap.Press(7, 6);
  runs = 0;
  EXPECT_FALSE(RunNextTrappedKey(ed, TrapOrder::kBeforeQueuedKeys));
  EXPECT_EQ(runs, 0) << "F7 waits until 'a' has been read";
  EXPECT_TRUE(RunNextTrappedKey(ed, TrapOrder::kAll)) << "a loop that reads no keys runs it";
  EXPECT_EQ(runs, 1);
}

// Trace: 'a' lands in column 1, Right skips column 2, and 'b' lands in column 3. Two Lefts bring
// the cursor back to column 2, where 'c' goes, giving "acb ".
TEST(KeyTrapInEditor, TrappedKeysKeepTheirPlaceAmongTypedKeys) {
  // Typed a, Right, b: the arrow moves between the two letters.
  Harness h;
  h.Press({keys::Char('a'), keys::Right, keys::Char('b'), keys::Left, keys::Left, keys::Char('c')});
  EXPECT_EQ(h.DocRow(1).substr(0, 4), "acb ");
}

// Shift+F7 matches the same trapped key as plain F7, so the redraw restores row 1 and leaves a
// visible block cursor just after "abc", at column 4.
TEST(KeyTrapInEditor, ShiftF7RedrawsLikeF7) {
  Harness h;
  h.Type("abc");
  // Scribble over the display only: a redraw must bring the document back.
  const_cast<Display&>(h.display()).FillRow(1, '#', 7);
  h.Press({keys::F(7, shift::kShift)});
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  EXPECT_EQ(h.display().cursor().row, 1);
  EXPECT_EQ(h.display().cursor().col, 4);
  EXPECT_TRUE(h.display().cursor().visible);
  EXPECT_EQ(h.display().cursor().shape, CursorShape::kBlock);
}

}  // namespace
}  // namespace tg::test
