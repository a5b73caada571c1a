#pragma once

#include <string_view>
#include <vector>

#include "screenkit/KeyEvent.h"

// Key presses as the terminal layer delivers them, for scripting the editor.
namespace tg::keys {

// The US-keyboard scan code of a printable character or control code.
std::uint8_t ScanOf(char ch);

KeyEvent Char(char ch);                         // a typed character (control codes are Ctrl+letter)
KeyEvent Code(std::uint8_t code);               // a character entered by its code (no physical key)
KeyEvent F(int n, std::uint8_t shiftByte = 0);  // F1..F10
KeyEvent Ctrl(char letter);                     // Ctrl+letter, trapped where a mode defines it
KeyEvent CtrlShift(char letter);                // Ctrl+Shift+letter, told apart by richer terminals
KeyEvent Alt(char key);                         // Alt+letter or Alt+digit
KeyEvent Extended(std::uint8_t code, std::uint8_t scan, std::uint8_t shiftByte = 0);

extern const KeyEvent Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del;
extern const KeyEvent CtrlHome, AltHome, AltIns, AltDel, ShiftTab;
extern const KeyEvent Enter, Tab, Backspace, Esc;

// Each character of `text` as a typed key.
std::vector<KeyEvent> Text(std::string_view text);

}  // namespace tg::keys
