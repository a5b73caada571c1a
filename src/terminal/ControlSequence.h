#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// A control sequence as a terminal sends it: CSI (ESC [) or SS3 (ESC O), an
// optional private marker, numeric parameters separated by ';' (each with
// ':'-separated sub-parameters), intermediate bytes and a final byte.
struct ControlSequence {
  char introducer = '[';  // '[' for CSI, 'O' for SS3
  char marker = 0;        // '<', '=', '>' or '?' right after the introducer, else 0
  std::vector<std::vector<int>> params;
  std::string intermediates;
  char final = 0;

  // Sub-parameter `sub` of parameter `index`, or `fallback` when it is absent
  // or empty.
  int Param(std::size_t index, std::size_t sub = 0, int fallback = 0) const;
};

// Whether `byte` ends a sequence whose bytes after the introducer so far are
// `body`: a final byte 0x40..0x7E, or rxvt's '$' after a lone number (ESC [ 2 $
// is Shift+Ins), which elsewhere would be an intermediate byte.
bool EndsSequence(std::string_view body, char byte);

// The sequence made of `body` (the bytes 0x20..0x3F between the introducer
// and the final byte) and `final`, or nothing if the body is malformed: a
// marker after the first byte, or a parameter byte after an intermediate.
std::optional<ControlSequence> ParseControlSequence(char introducer, std::string_view body,
                                                    char final);

}  // namespace tg
