/*
 * Builds two constexpr tables from one list of PC key rows. kRowOfScan finds a row by scan code
 * for Press, and kStrokes maps each ASCII byte to the key and modifiers that type it; TypeAscii
 * looks a byte up there and then goes through Press. TypeCharacter skips both tables and takes its
 * code from code page 437.
 */
#include "terminal/PcKeys.h"

#include <array>
#include <cstddef>

#include "screenkit/Cp437.h"

namespace tg::pckeys {
namespace {

using shift::kAlt;
using shift::kCtrl;
using shift::kShift;

// What a key reports in one shift state: a character code, an extended code
// (marked with kExtended), or nothing.
using Cell = std::uint16_t;
// Zero marks an absent cell, so a character code of 0 cannot be stored; the 2 key's Ctrl cell
// holds the extended code 3 instead.
constexpr Cell kNothing = 0;
// Lies above any byte value, so the bit never collides with the code itself, and Press strips it
// by casting to uint8_t.
constexpr Cell kExtended = 0x100;
constexpr Cell X(std::uint8_t code) {
  return kExtended | code;
}

struct Row {
  std::uint8_t scan;
  Cell normal, shifted, ctrl, alt;
};

constexpr Row Letter(std::uint8_t scan, char lower) {
  // For 'q' at scan 16: normal 'q', shifted 'Q', ctrl 17 ('q' - 'a' + 1), and alt the extended
  // code 16, its own scan.
  return {scan, Cell(lower), Cell(lower - 'a' + 'A'), Cell(lower - 'a' + 1), X(scan)};
}

constexpr Row Cursor(std::uint8_t scan, std::uint8_t ctrl, std::uint8_t alt) {
  // Cursor keys give the same extended code alone and with Shift; only Ctrl and Alt change it.
  return {scan, X(scan), X(scan), X(ctrl), X(alt)};
}

constexpr Row Function(std::uint8_t scan, std::uint8_t normal, std::uint8_t shifted,
                       std::uint8_t ctrl, std::uint8_t alt) {
  return {scan, X(normal), X(shifted), X(ctrl), X(alt)};
}

// clang-format off
constexpr Row kRows[] = {
    {1, 27, 27, 27, X(1)},                      // Esc
    {2, '1', '!', kNothing, X(120)},
    {3, '2', '@', X(3), X(121)},
    {4, '3', '#', kNothing, X(122)},
    {5, '4', '$', kNothing, X(123)},
    {6, '5', '%', kNothing, X(124)},
    {7, '6', '^', 30, X(125)},
    {8, '7', '&', kNothing, X(126)},
    {9, '8', '*', kNothing, X(127)},
    {10, '9', '(', kNothing, X(128)},
    {11, '0', ')', kNothing, X(129)},
    {12, '-', '_', 31, X(130)},
    {13, '=', '+', kNothing, X(131)},
    {14, 8, 8, 127, X(14)},                     // Backspace
    {15, 9, X(15), X(148), X(165)},             // Tab
    Letter(16, 'q'), Letter(17, 'w'), Letter(18, 'e'), Letter(19, 'r'), Letter(20, 't'),
    Letter(21, 'y'), Letter(22, 'u'), Letter(23, 'i'), Letter(24, 'o'), Letter(25, 'p'),
    {26, '[', '{', 27, X(26)},
    {27, ']', '}', 29, X(27)},
    {28, 13, 13, 10, X(28)},                    // Enter
    Letter(30, 'a'), Letter(31, 's'), Letter(32, 'd'), Letter(33, 'f'), Letter(34, 'g'),
    Letter(35, 'h'), Letter(36, 'j'), Letter(37, 'k'), Letter(38, 'l'),
    {39, ';', ':', kNothing, X(39)},
    {40, '\'', '"', kNothing, X(40)},
    {41, '`', '~', kNothing, X(41)},
    {43, '\\', '|', 28, X(43)},
    Letter(44, 'z'), Letter(45, 'x'), Letter(46, 'c'), Letter(47, 'v'), Letter(48, 'b'),
    Letter(49, 'n'), Letter(50, 'm'),
    {51, ',', '<', kNothing, X(51)},
    {52, '.', '>', kNothing, X(52)},
    {53, '/', '?', kNothing, X(53)},
    {57, ' ', ' ', ' ', ' '},                   // Space
    Function(59, 59, 84, 94, 104),  Function(60, 60, 85, 95, 105),   // F1, F2
    Function(61, 61, 86, 96, 106),  Function(62, 62, 87, 97, 107),   // F3, F4
    Function(63, 63, 88, 98, 108),  Function(64, 64, 89, 99, 109),   // F5, F6
    Function(65, 65, 90, 100, 110), Function(66, 66, 91, 101, 111),  // F7, F8
    Function(67, 67, 92, 102, 112), Function(68, 68, 93, 103, 113),  // F9, F10
    Cursor(71, 119, 151),                       // Home
    Cursor(72, 141, 152),                       // Up
    Cursor(73, 132, 153),                       // PgUp
    Cursor(75, 115, 155),                       // Left
    Cursor(77, 116, 157),                       // Right
    Cursor(79, 117, 159),                       // End
    Cursor(80, 145, 160),                       // Down
    Cursor(81, 118, 161),                       // PgDn
    Cursor(82, 146, 162),                       // Ins
    Cursor(83, 147, 163),                       // Del
    Function(87, 133, 135, 137, 139),           // F11
    Function(88, 134, 136, 138, 140),           // F12
};
// clang-format on

constexpr std::array<const Row*, 256> kRowOfScan = [] {
  std::array<const Row*, 256> rows{};
  // Scan codes not in kRows stay null, so Press reports nothing for them.
  for (const Row& row : kRows) rows[row.scan] = &row;
  return rows;
}();

struct Stroke {
  std::uint8_t scan = 0;
  std::uint8_t mods = 0;
};

constexpr bool Printable(Cell c) {
  return c >= 0x20 && c < 0x7F;
}

// The key and modifiers that type each ASCII byte.
constexpr std::array<Stroke, 128> kStrokes = [] {
  std::array<Stroke, 128> strokes{};
  for (const Row& row : kRows) {
    // Rows whose plain code is a control byte (Esc, Backspace, Tab, Enter) are left to the second
    // loop.
    if (!Printable(row.normal)) continue;
    strokes[row.normal] = {row.scan, 0};
    if (row.shifted != row.normal) strokes[row.shifted] = {row.scan, kShift};
    // Extended cells never pass the 0x20 test. Ctrl+[ sets byte 27 here, and the second loop then
    // gives byte 27 to Esc.
    if (row.ctrl != kNothing && row.ctrl < 0x20) strokes[row.ctrl] = {row.scan, kCtrl};
  }
  // Keys with a control code of their own win over Ctrl+letter: ^H is
  // Backspace, ^I Tab, ^M Enter and ^[ Esc (^J stays Ctrl+J).
  for (const Row& row : kRows) {
    if (row.normal < 0x20) strokes[row.normal] = {row.scan, 0};
  }
  strokes[0x7F] = {scan::kBackspace, 0};
  strokes[0x00] = {scan::kDigit1 + 1, kCtrl};  // Ctrl+2 (also Ctrl+Space and Ctrl+@)
  return strokes;
}();

}  // namespace

std::optional<KeyEvent> Press(std::uint8_t scan, std::uint8_t mods) {
  const Row* row = kRowOfScan[scan];
  if (row == nullptr) return std::nullopt;
  // Checked in the order Alt, Ctrl, Shift: Alt+Ctrl+A gives Alt's extended 30, and the shift byte
  // still carries both bits.
  const Cell cell = (mods & kAlt)     ? row->alt
                    : (mods & kCtrl)  ? row->ctrl
                    : (mods & kShift) ? row->shifted
                                      : row->normal;
  if (cell == kNothing) return std::nullopt;
  const auto value = static_cast<std::uint8_t>(cell);
  if (cell & kExtended) return KeyEvent{0, value, scan, mods};
  return KeyEvent{value, 0, scan, mods};
}

std::optional<KeyEvent> TypeAscii(std::uint8_t byte, std::uint8_t extra_mods) {
  if (byte >= kStrokes.size()) return std::nullopt;
  const Stroke stroke = kStrokes[byte];
  // A byte left with a zero stroke has scan 0, which has no row, so Press returns nothing for it.
  return Press(stroke.scan, static_cast<std::uint8_t>(stroke.mods | extra_mods));
}

std::optional<KeyEvent> TypeCharacter(char32_t ch) {
  const auto code = cp437::FromUnicode(ch);
  if (!code) return std::nullopt;
  // Converting the code back to Unicode tells whether ch is the code's own glyph or only mapped to
  // a similar one.
  const bool ownGlyph = cp437::ToUnicode(*code) == ch;
  return KeyEvent{*code, 0, ownGlyph ? std::uint8_t{0} : scan::kLookalike, 0};
}

}  // namespace tg::pckeys
