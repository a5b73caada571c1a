#pragma once

#include <cstdint>

namespace tg {

// How the screen shows its colours. The command line chooses colour or mono;
// a terminal that shows colours may take them as the VGA's own values through
// 24-bit SGR (true colour) rather than as its 16 ANSI colours, whatever its
// palette makes of them. Mono is plain and reverse video only.
enum class DisplayMode : std::uint8_t { kColor, kTrueColor, kMono };

}  // namespace tg
