/*
 * Builds, on first use, a fixed table of keys for the editor fuzz target. It maps each input byte
 * to one entry of that table, so the same input always gives the same key script.
 */
#include "support/FuzzKeys.h"

#include <string>

#include "support/Keys.h"

namespace tg::test {

const std::vector<KeyEvent>& FuzzKeyTable() {
  static const std::vector<KeyEvent> table = [] {
    std::vector<KeyEvent> t;
    for (int n = 1; n <= 10; ++n) t.push_back(keys::F(n));
    t.push_back(keys::F(7, shift::kShift));
    t.push_back(keys::F(1, shift::kAlt));
    for (const KeyEvent& key :
         {keys::Up, keys::Down, keys::Left, keys::Right, keys::Home, keys::End, keys::PgUp,
          keys::PgDn, keys::Ins, keys::Del, keys::CtrlHome, keys::AltHome, keys::AltIns,
          keys::AltDel, keys::ShiftTab, keys::Enter, keys::Tab, keys::Backspace, keys::Esc}) {
      t.push_back(key);
    }
    for (char c : std::string("wzascWZ")) t.push_back(keys::Ctrl(c));
    t.push_back(keys::CtrlShift('w'));
    for (char c : std::string("cvrhq12345678")) t.push_back(keys::Alt(c));
    for (char c : std::string("wasxzWASXZyYnNbBpP0123456789 ,.\"-^[X")) {
      t.push_back(keys::Char(c));
    }
    for (int code : {0xB0, 0xDB, 0x82, 0x07, 0x1A, 0xFF}) {
      t.push_back(keys::Code(static_cast<std::uint8_t>(code)));
    }
    return t;
  }();
  return table;
}

std::vector<KeyEvent> FuzzKeys(std::span<const std::uint8_t> input) {
  const auto& table = FuzzKeyTable();
  std::vector<KeyEvent> script;
  script.reserve(input.size());
  // The table holds 94 keys, so byte 0 and byte 94 both give F1 and byte 95 gives F2; the first 68
  // entries can be reached from three byte values, the rest from two.
  for (std::uint8_t byte : input) script.push_back(table[byte % table.size()]);
  return script;
}

}  // namespace tg::test
