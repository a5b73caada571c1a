#pragma once

#include <cstdint>

namespace tg {

// Bits of the shift state byte that comes with every key press.
namespace shift {
constexpr std::uint8_t kNone = 0;
constexpr std::uint8_t kRightShift = 1;
constexpr std::uint8_t kLeftShift = 2;
constexpr std::uint8_t kShift = kRightShift | kLeftShift;  // either Shift key sets both
constexpr std::uint8_t kCtrl = 4;
constexpr std::uint8_t kAlt = 8;
constexpr std::uint8_t kNumLock = 32;
constexpr std::uint8_t kCapsLock = 64;
constexpr std::uint8_t kCursorBlock = 128;
constexpr std::uint8_t kDefinedBits = kShift | kCtrl | kAlt | kNumLock | kCapsLock | kCursorBlock;
}  // namespace shift

// One key press as a PC keyboard reports it.
//
// An ordinary key carries its character code (1 to 255) in `ch`. An extended
// key has `ch` 0 and its extended code in `code` (F1 is 59, Ctrl+Home 119,
// Alt+C 46): that pair is what a keyboard read returns. `scan` names the
// physical key whatever the modifiers (F1 is 59 also with Shift), and `shift`
// is the shift state byte at the moment of the press.
struct KeyEvent {
  std::uint8_t ch = 0;
  std::uint8_t code = 0;
  std::uint8_t scan = 0;
  std::uint8_t shift = 0;

  bool extended() const { return ch == 0; }
  bool operator==(const KeyEvent&) const = default;
};

// Physical scan codes and extended codes of the keys the editor talks about.
namespace scan {
constexpr std::uint8_t kEsc = 1;
constexpr std::uint8_t kDigit1 = 2;  // top-row digits 1..9, 0 are 2..11
constexpr std::uint8_t kDigit0 = 11;
constexpr std::uint8_t kBackspace = 14;
constexpr std::uint8_t kTab = 15;
constexpr std::uint8_t kW = 17;
constexpr std::uint8_t kR = 19;
constexpr std::uint8_t kY = 21;
constexpr std::uint8_t kEnter = 28;
constexpr std::uint8_t kA = 30;
constexpr std::uint8_t kS = 31;
constexpr std::uint8_t kH = 35;
constexpr std::uint8_t kZ = 44;
constexpr std::uint8_t kC = 46;
constexpr std::uint8_t kV = 47;
constexpr std::uint8_t kSpace = 57;
constexpr std::uint8_t kF1 = 59;  // F1..F10 are 59..68
constexpr std::uint8_t kF10 = 68;
constexpr std::uint8_t kF11 = 87;
constexpr std::uint8_t kF12 = 88;
constexpr std::uint8_t kHome = 71;
constexpr std::uint8_t kUp = 72;
constexpr std::uint8_t kPgUp = 73;
constexpr std::uint8_t kLeft = 75;
constexpr std::uint8_t kRight = 77;
constexpr std::uint8_t kEnd = 79;
constexpr std::uint8_t kDown = 80;
constexpr std::uint8_t kPgDn = 81;
constexpr std::uint8_t kIns = 82;
constexpr std::uint8_t kDel = 83;
// A character typed that has no code page 437 form, as an extended key with
// this code and scan code: it can go into neither the document nor an
// answer, but an answer refuses it audibly.
constexpr std::uint8_t kNoCodePageForm = 255;
// Text pasted into the terminal, as an extended key with this code and scan
// code in order with the keys: the text itself is taken from the console
// (Console::TakePaste), and no key is read from it.
constexpr std::uint8_t kPaste = 254;
// A character typed as another code point of a code's shape (β for 225 ß, μ
// for 230 µ): an ordinary key with that code and this scan code. The document
// takes it as the code; a file name refuses it, because the file system
// tells the two characters apart.
constexpr std::uint8_t kLookalike = 253;
}  // namespace scan

// Extended codes of key combinations. A key alone gives its scan code, and so
// does a letter with Alt.
namespace extended {
constexpr std::uint8_t kAltR = scan::kR;
constexpr std::uint8_t kAltW = scan::kW;
constexpr std::uint8_t kAltY = scan::kY;
constexpr std::uint8_t kAltZ = scan::kZ;
constexpr std::uint8_t kAltH = scan::kH;
constexpr std::uint8_t kAltC = scan::kC;
constexpr std::uint8_t kAltV = scan::kV;
constexpr std::uint8_t kCtrlHome = 119;
}  // namespace extended

}  // namespace tg
