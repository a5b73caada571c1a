/*
 * Builds KeyEvent values the way the terminal layer delivers them: the character code, the
 * extended code, the scan code and the shift byte. Char gets its scan code from ScanOf and its
 * shift byte from whether the character needs Shift, or Ctrl for control codes. F, Alt, Ctrl and
 * the named constants leave the character code zero or fixed and put the extended code beside the
 * physical key's scan code.
 */
#include "support/Keys.h"

#include <array>
#include <cctype>
#include <cstring>

namespace tg::keys {
namespace {

// Scan codes of the US layout, for unshifted and shifted characters alike.
struct ScanRow {
  // The scan code of the row's first character. Each following character has the next code, so
  // 'w', at index 1 of "qwertyuiop[]", gets 17.
  const char* chars;
  std::uint8_t firstScan;
};
// Shifted rows repeat the first scan code of their unshifted row because they are the same
// physical keys. No character appears in two rows, so the first match is the only one.
constexpr std::array<ScanRow, 8> kRows = {{
    {"1234567890-=", 2},
    {"!@#$%^&*()_+", 2},
    {"qwertyuiop[]", 16},
    {"QWERTYUIOP{}", 16},
    {"asdfghjkl;'`", 30},
    {"ASDFGHJKL:\"~", 30},
    {"\\zxcvbnm,./", 43},
    {"|ZXCVBNM<>?", 43},
}};

bool Shifted(char ch) {
  return std::isupper(static_cast<unsigned char>(ch)) || std::strchr("!@#$%^&*()_+{}:\"~|<>?", ch);
}

}  // namespace

std::uint8_t ScanOf(char ch) {
  // Backspace, Tab and Enter lie inside 1 to 26 and must be caught here. Otherwise code 9 would
  // give the scan code of 'i' (23) instead of Tab's 15.
  if (ch == ' ') return 57;
  if (ch == 13) return 28;
  if (ch == 9) return 15;
  if (ch == 8) return 14;
  if (ch == 27) return 1;
  // Other control codes take their letter's key. For example, 3 becomes 'c', at index 3 of the row
  // starting at 43, so 46.
  if (ch >= 1 && ch <= 26) return ScanOf(static_cast<char>('a' + ch - 1));
  for (const ScanRow& row : kRows) {
    // strchr finds the terminating zero when searching for '\0', so that case is excluded and
    // falls through to 0.
    if (const char* at = std::strchr(row.chars, ch); at != nullptr && ch != '\0') {
      return static_cast<std::uint8_t>(row.firstScan + (at - row.chars));
    }
  }
  return 0;
}

KeyEvent Char(char ch) {
  const auto code = static_cast<std::uint8_t>(ch);
  std::uint8_t shiftByte = Shifted(ch) ? shift::kShift : 0;
  // Ctrl replaces any Shift for control codes. Backspace, Tab and Enter keep an empty shift byte.
  if (code >= 1 && code <= 26 && code != 8 && code != 9 && code != 13) shiftByte = shift::kCtrl;
  return KeyEvent{code, 0, ScanOf(ch), shiftByte};
}

KeyEvent Code(std::uint8_t code) {
  return KeyEvent{code, 0, 0, 0};
}

KeyEvent F(int n, std::uint8_t shiftByte) {
  // Scan codes run from 59 for F1 to 68 for F10. F1 gives codes 84 with Shift, 94 with Ctrl and
  // 104 with Alt. Alt is tested first, so it wins over Ctrl or Shift when several are set.
  const auto scanCode = static_cast<std::uint8_t>(58 + n);
  std::uint8_t code = scanCode;
  if (shiftByte & shift::kAlt) {
    code = static_cast<std::uint8_t>(103 + n);
  } else if (shiftByte & shift::kCtrl) {
    code = static_cast<std::uint8_t>(93 + n);
  } else if (shiftByte & shift::kShift) {
    code = static_cast<std::uint8_t>(83 + n);
  }
  return KeyEvent{0, code, scanCode, shiftByte};
}

KeyEvent Ctrl(char letter) {
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  // The code is the letter's place in the alphabet, so Ctrl('C') gives code 3 and scan code 46.
  return KeyEvent{static_cast<std::uint8_t>(lower - 'a' + 1), 0, ScanOf(lower), shift::kCtrl};
}

KeyEvent CtrlShift(char letter) {
  KeyEvent key = Ctrl(letter);
  key.shift = shift::kCtrl | shift::kShift;
  return key;
}

KeyEvent Alt(char key) {
  const std::uint8_t scanCode = ScanOf(key);
  std::uint8_t code = scanCode;
  // Alt with digits 1 to 9 gives codes 120 to 128, and Alt+0 gives 129. Letters keep their scan
  // code as the code, so Alt('x') gives 45.
  if (key >= '1' && key <= '9') code = static_cast<std::uint8_t>(120 + key - '1');
  if (key == '0') code = 129;
  return KeyEvent{0, code, scanCode, shift::kAlt};
}

KeyEvent Extended(std::uint8_t code, std::uint8_t scan, std::uint8_t shiftByte) {
  return KeyEvent{0, code, scan, shiftByte};
}

// Unshifted cursor keys carry their scan code as the extended code. The Ctrl and Alt forms keep
// the scan code and change only the code.
const KeyEvent Up{0, 72, 72, 0}, Down{0, 80, 80, 0}, Left{0, 75, 75, 0}, Right{0, 77, 77, 0};
const KeyEvent Home{0, 71, 71, 0}, End{0, 79, 79, 0}, PgUp{0, 73, 73, 0}, PgDn{0, 81, 81, 0};
const KeyEvent Ins{0, 82, 82, 0}, Del{0, 83, 83, 0};
const KeyEvent CtrlHome{0, 119, 71, shift::kCtrl}, AltHome{0, 151, 71, shift::kAlt};
const KeyEvent AltIns{0, 162, 82, shift::kAlt}, AltDel{0, 163, 83, shift::kAlt};
const KeyEvent ShiftTab{0, 15, 15, shift::kShift};
const KeyEvent Enter{13, 0, 28, 0}, Tab{9, 0, 15, 0}, Backspace{8, 0, 14, 0}, Esc{27, 0, 1, 0};

std::vector<KeyEvent> Text(std::string_view text) {
  std::vector<KeyEvent> out;
  // Each character goes through Char, so capitals and shifted symbols come with Shift.
  for (char ch : text) out.push_back(Char(ch));
  return out;
}

}  // namespace tg::keys
