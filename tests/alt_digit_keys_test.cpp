// Esc then a digit (Alt+digit) as the function keys, for terminals that keep
// some of them (F10 for a menu, F1 for their own help): in every mode where
// the Alt key does nothing of its own, Alt+n leaves the editor exactly as Fn
// does; graphics input keeps Alt+1 .. Alt+8 for its character sets.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/AltDigitKeys.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/ScratchDir.h"

namespace tg {
namespace {

using test::Harness;

// Everything a key can change that the user sees, or that decides what the
// next key does.
std::string State(const Harness& h) {
  std::string s;
  for (int row = 1; row <= Display::kRows; ++row) {
    for (int col = 1; col <= Display::kCols; ++col) {
      s += static_cast<char>(h.display().at(row, col).ch);
      s += static_cast<char>(h.display().at(row, col).attr);
    }
  }
  const DisplayCursor& c = h.display().cursor();
  const Editor& ed = h.editor();
  s += " cursor " + std::to_string(c.row) + "," + std::to_string(c.col) +
       (c.visible ? " shown" : " hidden") + " at " + std::to_string(ed.cursorRow) + "," +
       std::to_string(ed.cursorCol) + " " + std::string(F8Label(ed.editMode)) + " set " +
       std::to_string(ed.currentSet) + " exit " +
       (h.exitStatus() ? std::to_string(*h.exitStatus()) : "-");
  for (int key = 1; key <= KeyTrap::kKeys; ++key) {
    s += static_cast<char>('0' + static_cast<int>(ed.trap.state(key)));
  }
  return s;
}

char Digit(int n) {
  return static_cast<char>(n == 10 ? '0' : '0' + n);
}

struct Mode {
  const char* name;
  std::vector<KeyEvent> enter;  // from the main mode, with a little text typed
  int firstDigit = 1;           // the Alt+digit keys the mode does not trap itself
};

// Presses `key` in `mode` and then a few keys more, that show what the mode
// has become; the state after all of them.
std::string After(const Mode& mode, const KeyEvent& key) {
  Harness h;
  h.Press(keys::Text("ab"));
  h.Press(mode.enter);
  h.Press({key});
  if (!h.exitStatus()) h.Press({keys::Char('x'), keys::Right});
  return State(h);
}

TEST(AltDigitKeys, AreTheFunctionKeysInEveryModeThatLeavesThemFree) {
  test::ScratchDir dir;  // the directory listing lists it
  std::ofstream(dir.path() / "PIC.SCR") << "x";
  const Mode modes[] = {
      {"main mode", {}},
      {"file menu", {keys::F(2)}},
      {"directory listing", {keys::F(2), keys::F(4)}},
      {"line-draw mode", {keys::F(6)}},
      {"special box menu", {keys::F(3)}},
      {"main help", {keys::F(1)}},
      {"file help", {keys::F(2), keys::F(1)}},
      {"line-draw help", {keys::F(6), keys::F(1)}},
      {"exit question", {keys::F(10), keys::Char('n')}},
      {"export questions", {keys::F(4)}},
      {"graphics input", {keys::F(8)}, 9},
      {"graphics help", {keys::F(8), keys::Alt('h')}, 9},
  };
  for (const Mode& mode : modes) {
    for (int n = mode.firstDigit; n <= 10; ++n) {
      SCOPED_TRACE(std::string(mode.name) + ", Alt+" + Digit(n) + " against F" + std::to_string(n));
      EXPECT_EQ(After(mode, keys::Alt(Digit(n))), After(mode, keys::F(n)));
    }
  }
}

TEST(AltDigitKeys, GraphicsInputKeepsItsCharacterSets) {
  Harness h;
  h.Press({keys::F(8), keys::Alt('6'), keys::Alt('9'), keys::Alt('0')});
  EXPECT_EQ(h.editor().currentSet, 6);
  EXPECT_EQ(h.DocRow(1).substr(0, 2), "\xFE\xFA") << "set 6's F9 and F10 characters";
  h.Press({keys::Alt('2'), keys::F(1)});
  EXPECT_EQ(h.editor().currentSet, 2);
  EXPECT_EQ(static_cast<unsigned char>(h.DocRow(1)[2]), 201);
}

TEST(AltDigitKeys, OnlyAnUntrappedAltDigitIsTranslated) {
  KeyTrap free;
  KeyTrap graphics;
  graphics.Define(15, shift::kAlt, scan::kDigit1);
  graphics.Enable(15);
  const struct {
    const KeyTrap& trap;
    KeyEvent press;
    KeyEvent want;
  } cases[] = {
      {free, keys::Alt('1'), keys::F(1)},
      {free, keys::Alt('0'), keys::F(10)},
      {free, keys::Alt('9'), keys::F(9)},
      {graphics, keys::Alt('1'), keys::Alt('1')},
      {graphics, keys::Alt('2'), keys::F(2)},
      {free, keys::Char('1'), keys::Char('1')},
      {free, keys::Alt('a'), keys::Alt('a')},
      {free, keys::Alt('-'), keys::Alt('-')},
      {free, KeyEvent{0, 120, 2, shift::kAlt | shift::kShift}, KeyEvent{0, 120, 2, 11}},
      {free, KeyEvent{0, 120, 2, shift::kAlt | shift::kCtrl}, KeyEvent{0, 120, 2, 12}},
  };
  for (const auto& c : cases) {
    const KeyEvent got = AltDigitAsFunctionKey(c.trap, c.press);
    EXPECT_EQ(got, c.want) << "code " << int(c.press.code) << " shift " << int(c.press.shift);
  }
}

}  // namespace
}  // namespace tg
