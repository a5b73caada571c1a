#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "screenkit/DisplayMode.h"

namespace tg {

// The display mode for a terminal that shows colours, by the value of
// COLORTERM (or null): "truecolor" and "24bit" say it takes 24-bit SGR.
DisplayMode DisplayModeFor(const char* colorterm);

// What SGR can say about a cell: the part of a PC attribute byte the terminal
// is told about.
struct Pen {
  std::int8_t fg = -1;  // ANSI colour 0 to 15, or -1 for the terminal's default
  std::int8_t bg = -1;  // ANSI colour 0 to 7, or -1 for the terminal's default
  bool blink = false;
  bool reverse = false;
  bool vga = false;  // the colours are sent as their VGA values, 24-bit
  bool operator==(const Pen&) const = default;
};

// The VGA's value of ANSI colour `ansi` (0 to 15) as 0xRRGGBB: the PC's
// colours as its text mode shows them (brown, not dark yellow).
std::uint32_t VgaRgb(int ansi);

// How a PC attribute byte is shown. Colour and true colour: bits 0-3
// foreground, 4-6 background, bit 7 blink. Mono: a non-black background
// becomes reverse video, bit 7 still blinks.
Pen PenFor(std::uint8_t attribute, DisplayMode mode);

// Appends the shortest SGR sequence this renderer knows that takes the
// terminal from `from` (nullopt: unknown) to `to`; nothing when they match.
void AppendSgr(const std::optional<Pen>& from, const Pen& to, std::string& out);

// Appends the decimal digits of `n` (0 or more), as control sequences carry
// their parameters.
void AppendNumber(int n, std::string& out);

}  // namespace tg
