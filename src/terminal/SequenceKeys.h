#pragma once

#include <cstdint>
#include <optional>

#include "screenkit/KeyEvent.h"
#include "terminal/ControlSequence.h"

// What the key sequences of terminals mean as PC key presses.
namespace tg {

// The key a complete CSI or SS3 sequence stands for: the xterm forms (with
// modifier parameters), rxvt's ($ ^ @ suffixes, ESC [ a..d, ESC O a..d),
// kitty's CSI u and xterm's modifyOtherKeys (CSI 27;m;c ~). `extra_mods` are
// modifiers known from outside the sequence (Alt, from an extra ESC before it).
// Nothing for key releases, paste markers, reports (focus, mouse, cursor
// position, device attributes) and anything unknown.
std::optional<KeyEvent> KeyForSequence(const ControlSequence& seq, std::uint8_t extra_mods);

// The Linux console's F1..F5: ESC [ [ followed by `letter` A..E.
std::optional<KeyEvent> KeyForLinuxConsole(char letter, std::uint8_t extra_mods);

// The key press of character `code` (ASCII or Unicode, or one of kitty's
// functional key numbers) with modifiers `mods`, as CSI u and modifyOtherKeys
// report it. A non-ASCII character comes alone, as its code page 437 code.
std::optional<KeyEvent> KeyForCharacter(int code, std::uint8_t mods);

}  // namespace tg
