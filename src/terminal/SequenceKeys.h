#pragma once

#include <cstdint>
#include <optional>

#include "screenkit/KeyEvent.h"
#include "terminal/ControlSequence.h"

// What the key sequences of terminals mean as PC key presses.
namespace tg {

// Where terminals disagree on what a byte or sequence means.
enum class KeyDialect {
  kXterm,      // ESC [ 23 ~ and ESC [ 24 ~ are F11 and F12; a line feed is Ctrl+J
  kRxvt,       // those are Shift+F1 and Shift+F2 (rxvt's F11 and F12 send them too)
  kAlacritty,  // a line feed is Enter: alacritty's keypad Enter sends one, keypad mode or not
};

// The dialect of terminal `term` (the value of TERM, or null): rxvt's for
// every name that starts with "rxvt", alacritty's for "alacritty...".
KeyDialect KeyDialectFor(const char* term);

// The key press of byte `byte` (0x00..0x7F) typed with `extra_mods`, as
// pckeys::TypeAscii but in `dialect`.
std::optional<KeyEvent> KeyForByte(std::uint8_t byte, std::uint8_t extra_mods, KeyDialect dialect);

// The key a complete CSI or SS3 sequence stands for: the xterm forms (with
// modifier parameters), rxvt's ($ ^ @ suffixes, ESC [ a..d, ESC O a..d),
// kitty's CSI u and xterm's modifyOtherKeys (CSI 27;m;c ~). `extra_mods` are
// modifiers known from outside the sequence (Alt, from an extra ESC before it).
// Nothing for key releases, paste markers, reports (focus, mouse, cursor
// position, device attributes) and anything unknown.
std::optional<KeyEvent> KeyForSequence(const ControlSequence& seq, std::uint8_t extra_mods,
                                       KeyDialect dialect = KeyDialect::kXterm);

// Whether `seq` is the Esc key alone as kitty's keyboard protocol sends it
// (CSI 27 u): like a lone ESC byte, it may be the prefix of an Alt key.
bool IsKittyEsc(const ControlSequence& seq);

// The Linux console's F1..F5: ESC [ [ followed by `letter` A..E.
std::optional<KeyEvent> KeyForLinuxConsole(char letter, std::uint8_t extra_mods);

// The key press of character `code` (ASCII or Unicode, or one of kitty's
// functional key numbers) with modifiers `mods`, as CSI u and modifyOtherKeys
// report it. A non-ASCII character comes alone, as its code page 437 code.
std::optional<KeyEvent> KeyForCharacter(int code, std::uint8_t mods);

}  // namespace tg
