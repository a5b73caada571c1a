#include "terminal/SequenceKeys.h"

#include <span>
#include <string_view>

#include "screenkit/ControlCodes.h"
#include "screenkit/Cp437.h"
#include "terminal/PcKeys.h"

namespace tg {
namespace {

using shift::kAlt;
using shift::kCtrl;
using shift::kShift;

// The key a sequence names: a key of the PC keyboard, with any modifiers the
// sequence itself implies, or a keypad key that types `keypad_char`.
struct Target {
  std::uint8_t scan = 0;
  std::uint8_t mods = 0;
  char keypad_char = 0;
};

constexpr Target Key(std::uint8_t scan, std::uint8_t mods = 0) {
  return {scan, mods, 0};
}
constexpr Target Keypad(char c, std::uint8_t scan) {
  return {scan, 0, c};
}
constexpr Target F(int n) {
  return Key(static_cast<std::uint8_t>(n <= 10 ? scan::kF1 + n - 1 : scan::kF11 + n - 11));
}

constexpr Target kUp = Key(scan::kUp), kDown = Key(scan::kDown), kLeft = Key(scan::kLeft),
                 kRight = Key(scan::kRight), kHome = Key(scan::kHome), kEnd = Key(scan::kEnd),
                 kIns = Key(scan::kIns), kDel = Key(scan::kDel), kPgUp = Key(scan::kPgUp),
                 kPgDn = Key(scan::kPgDn), kEnter = Key(scan::kEnter);

constexpr Target With(Target t, std::uint8_t mods) {
  return {t.scan, mods, t.keypad_char};
}

struct Entry {
  int key;  // the final byte, or the number before '~' or 'u'
  Target target;
};

// clang-format off
// ESC [ <letter>, ESC [ 1 ; <m> <letter>.
constexpr Entry kCsiLetterKeys[] = {
    {'A', kUp},   {'B', kDown},  {'C', kRight}, {'D', kLeft},
    {'H', kHome}, {'F', kEnd},   {'P', F(1)},   {'Q', F(2)},
    {'R', F(3)},  {'S', F(4)},   {'Z', Key(scan::kTab, kShift)},
    // rxvt's Shift+arrows
    {'a', With(kUp, kShift)},    {'b', With(kDown, kShift)},
    {'c', With(kRight, kShift)}, {'d', With(kLeft, kShift)},
};

// ESC O <letter>: cursor and F1..F4 keys, rxvt's Ctrl+arrows and the keypad
// in application mode. Its operators type their characters. Its digit keys
// (p..y, and n for the point) send these only while Num Lock is off, in st
// and rxvt (with Num Lock on they send the digits): they are the PC keypad's
// Ins, End, Down, PgDn, Left, Right, Home, Up, PgUp and Del; the middle key
// (u, and E for the same key elsewhere) does nothing, as on the PC.
constexpr Entry kSs3Keys[] = {
    {'A', kUp},   {'B', kDown},  {'C', kRight}, {'D', kLeft},
    {'H', kHome}, {'F', kEnd},   {'P', F(1)},   {'Q', F(2)},
    {'R', F(3)},  {'S', F(4)},
    {'a', With(kUp, kCtrl)},     {'b', With(kDown, kCtrl)},
    {'c', With(kRight, kCtrl)},  {'d', With(kLeft, kCtrl)},
    {'M', kEnter},
    {'j', Keypad('*', 55)},      {'k', Keypad('+', 78)},      {'l', Keypad(',', 83)},
    {'m', Keypad('-', 74)},      {'o', Keypad('/', 53)},      {'X', Keypad('=', 13)},
    {'p', kIns},   {'q', kEnd},  {'r', kDown},  {'s', kPgDn},  {'t', kLeft},
    {'v', kRight}, {'w', kHome}, {'x', kUp},    {'y', kPgUp},  {'n', kDel},
};

// ESC [ <n> ~ (also with rxvt's $ ^ @ in place of ~). 23 and 24 are F11 and
// F12 as in xterm (rxvt also sends them for Shift+F1 and Shift+F2, see
// kRxvtTildeKeys); 25..34 are rxvt's Shift+F3..Shift+F10, which no other
// supported terminal uses.
constexpr Entry kTildeKeys[] = {
    {1, kHome},  {2, kIns},  {3, kDel},  {4, kEnd},  {5, kPgUp},  {6, kPgDn},
    {7, kHome},  {8, kEnd},
    {11, F(1)},  {12, F(2)}, {13, F(3)}, {14, F(4)}, {15, F(5)},
    {17, F(6)},  {18, F(7)}, {19, F(8)}, {20, F(9)}, {21, F(10)},
    {23, F(11)}, {24, F(12)},
    {25, With(F(3), kShift)}, {26, With(F(4), kShift)}, {28, With(F(5), kShift)},
    {29, With(F(6), kShift)}, {31, With(F(7), kShift)}, {32, With(F(8), kShift)},
    {33, With(F(9), kShift)}, {34, With(F(10), kShift)},
};

// rxvt's Shift+F1 and Shift+F2 are its F11 and F12. Those do nothing in the
// editor, while Shift+F1 and Shift+F2 are F1 and F2 (Help, File).
constexpr Entry kRxvtTildeKeys[] = {
    {23, With(F(1), kShift)}, {24, With(F(2), kShift)},
};

// kitty's numbers for the keypad keys in CSI u.
constexpr Entry kKittyKeys[] = {
    {57399, Keypad('0', 82)}, {57400, Keypad('1', 79)}, {57401, Keypad('2', 80)},
    {57402, Keypad('3', 81)}, {57403, Keypad('4', 75)}, {57404, Keypad('5', 76)},
    {57405, Keypad('6', 77)}, {57406, Keypad('7', 71)}, {57407, Keypad('8', 72)},
    {57408, Keypad('9', 73)}, {57409, Keypad('.', 83)}, {57410, Keypad('/', 53)},
    {57411, Keypad('*', 55)}, {57412, Keypad('-', 74)}, {57413, Keypad('+', 78)},
    {57414, kEnter},          {57415, Keypad('=', 13)},   {57416, Keypad(',', 83)},
    {57417, kLeft},  {57418, kRight}, {57419, kUp},   {57420, kDown}, {57421, kPgUp},
    {57422, kPgDn},  {57423, kHome},  {57424, kEnd},  {57425, kIns},  {57426, kDel},
};
// clang-format on

constexpr int kModifyOtherKeys = 27;  // CSI 27 ; m ; c ~
constexpr int kReleaseEvent = 3;      // kitty's event type of a key release
constexpr int kEscCode = 27;          // the Esc key in CSI u

const Target* Find(std::span<const Entry> table, int key) {
  for (const Entry& entry : table) {
    if (entry.key == key) return &entry.target;
  }
  return nullptr;
}

std::optional<KeyEvent> Resolve(const Target* target, std::uint8_t mods) {
  if (target == nullptr) return std::nullopt;
  if (target->keypad_char != 0) {
    return KeyEvent{static_cast<std::uint8_t>(target->keypad_char), 0, target->scan, mods};
  }
  return pckeys::Press(target->scan, static_cast<std::uint8_t>(target->mods | mods));
}

// xterm and kitty send 1 + a bit set (1 Shift, 2 Alt, 4 Ctrl). The higher bits
// (Super, Hyper, Meta, Caps Lock, Num Lock) have no place in the shift byte.
std::uint8_t ModsFromParam(int param) {
  const int bits = param - 1;
  if (bits <= 0) return 0;
  return static_cast<std::uint8_t>(((bits & 1) ? kShift : 0) | ((bits & 2) ? kAlt : 0) |
                                   ((bits & 4) ? kCtrl : 0));
}

// rxvt marks modified ~ keys by their final byte.
std::uint8_t ModsFromSuffix(char final) {
  switch (final) {
    case '$':
      return kShift;
    case '^':
      return kCtrl;
    case '@':
      return kShift | kCtrl;
    default:
      return 0;
  }
}

std::optional<KeyEvent> Ss3Key(const ControlSequence& seq, std::uint8_t mods) {
  // Some terminals put the modifier straight after ESC O (ESC O 5 P).
  const int param = seq.params.size() == 1 ? seq.Param(0, 0, 1) : seq.Param(1, 0, 1);
  return Resolve(Find(kSs3Keys, seq.final), ModsFromParam(param) | mods);
}

std::optional<KeyEvent> TildeKey(const ControlSequence& seq, std::uint8_t mods,
                                 KeyDialect dialect) {
  mods |= ModsFromParam(seq.Param(1, 0, 1)) | ModsFromSuffix(seq.final);
  const int number = seq.Param(0);
  if (number == kModifyOtherKeys && seq.params.size() >= 3) {
    return KeyForCharacter(seq.Param(2), mods);
  }
  if (dialect == KeyDialect::kRxvt) {
    if (const Target* target = Find(kRxvtTildeKeys, number)) return Resolve(target, mods);
  }
  return Resolve(Find(kTildeKeys, number), mods);
}

std::optional<KeyEvent> CsiLetterKey(const ControlSequence& seq, std::uint8_t mods) {
  if (seq.Param(0, 0, 1) != 1) return std::nullopt;  // a report (cursor position) or a count
  const std::uint8_t own = ModsFromParam(seq.Param(1, 0, 1));
  // ESC [ 1 ; <m> R is F3 with modifiers; with parameters and no modifier it
  // is a cursor position report.
  if (seq.final == 'R' && !seq.params.empty() && own == 0) return std::nullopt;
  return Resolve(Find(kCsiLetterKeys, seq.final), own | mods);
}

}  // namespace

std::optional<KeyEvent> KeyForCharacter(int code, std::uint8_t mods) {
  if (code <= 0) return std::nullopt;
  if (code < 0x80) return pckeys::TypeAscii(static_cast<std::uint8_t>(code), mods);
  if (const Target* target = Find(kKittyKeys, code)) return Resolve(target, mods);
  return pckeys::TypeCharacter(static_cast<char32_t>(code));
}

KeyDialect KeyDialectFor(const char* term) {
  const std::string_view name = term == nullptr ? "" : term;
  if (name.starts_with("rxvt")) return KeyDialect::kRxvt;
  if (name.starts_with("alacritty")) return KeyDialect::kAlacritty;
  return KeyDialect::kXterm;
}

std::optional<KeyEvent> KeyForByte(std::uint8_t byte, std::uint8_t extra_mods, KeyDialect dialect) {
  if (byte == ascii::kLineFeed && dialect == KeyDialect::kAlacritty) {
    return pckeys::Press(scan::kEnter, extra_mods);
  }
  return pckeys::TypeAscii(byte, extra_mods);
}

bool IsKittyEsc(const ControlSequence& seq) {
  return seq.introducer == '[' && seq.marker == 0 && seq.intermediates.empty() &&
         seq.final == 'u' && seq.params.size() <= 2 && seq.Param(0) == kEscCode &&
         ModsFromParam(seq.Param(1, 0, 1)) == 0 && seq.Param(1, 1, 1) == 1;
}

std::optional<KeyEvent> KeyForSequence(const ControlSequence& seq, std::uint8_t extra_mods,
                                       KeyDialect dialect) {
  if (seq.marker != 0 || !seq.intermediates.empty()) return std::nullopt;
  if (seq.Param(1, 1, 1) == kReleaseEvent) return std::nullopt;
  if (seq.introducer == 'O') return Ss3Key(seq, extra_mods);
  switch (seq.final) {
    case '~':
    case '$':
    case '^':
    case '@':
      return TildeKey(seq, extra_mods, dialect);
    case 'u':
      return KeyForCharacter(seq.Param(0), ModsFromParam(seq.Param(1, 0, 1)) | extra_mods);
    default:
      return CsiLetterKey(seq, extra_mods);
  }
}

std::optional<KeyEvent> KeyForLinuxConsole(char letter, std::uint8_t extra_mods) {
  if (letter < 'A' || letter > 'E') return std::nullopt;
  return pckeys::Press(static_cast<std::uint8_t>(scan::kF1 + (letter - 'A')), extra_mods);
}

}  // namespace tg
