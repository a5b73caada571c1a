#pragma once

#include <cstdint>
#include <optional>

#include "screenkit/KeyEvent.h"

// The PC keyboard as the BIOS reports it: for each physical key, the code it
// gives alone, with Shift, with Ctrl and with Alt. Modifiers are shift:: bits.
namespace tg::pckeys {

// Key `scan` pressed with modifiers `mods`. Alt's code wins over Ctrl's and
// Ctrl's over Shift's; the shift byte carries every modifier in `mods`.
// Nothing for a combination the PC keyboard does not deliver (Ctrl+1).
std::optional<KeyEvent> Press(std::uint8_t scan, std::uint8_t mods);

// The key press that types ASCII byte `byte` (0x00..0x7F) on a US keyboard,
// with `extra_mods` held as well: upper case and shifted symbols add Shift,
// control bytes are Ctrl+key except ^H and DEL (Backspace), ^I (Tab), ^M
// (Enter) and ESC (Esc); NUL is Ctrl+2.
std::optional<KeyEvent> TypeAscii(std::uint8_t byte, std::uint8_t extra_mods);

// The key press that types `ch`, a character beyond ASCII: its code page 437
// code (cp437::FromUnicode), with the scan code scan::kLookalike when `ch` is
// not the code's own glyph; nothing when it has no code.
std::optional<KeyEvent> TypeCharacter(char32_t ch);

}  // namespace tg::pckeys
