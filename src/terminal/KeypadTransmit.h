#pragma once

#include <cstddef>
#include <string>

namespace tg {

// The bytes that switch a terminal's keypad transmit mode on and off
// (terminfo's smkx and rmkx). Full-screen programs send them, and the key
// strings of a terminfo entry are those the keyboard sends in that mode: st
// then sends Insert and Delete as ESC [ 2 ~ and ESC [ 3 ~, alacritty and
// tmux the keypad's Enter as ESC O M instead of a line feed.
struct KeypadTransmit {
  // The most either may hold: the session keeps them where a signal handler
  // can send them.
  static constexpr std::size_t kMaxBytes = 32;

  std::string on;
  std::string off;
  bool operator==(const KeypadTransmit&) const = default;
};

// xterm's: application cursor keys and application keypad (DECCKM, DECKPAM).
KeypadTransmit XtermKeypadTransmit();

// What terminal `term` (the value of TERM, or null) takes, from its terminfo
// entry: nothing for an entry without smkx (the Linux console), xterm's when
// there is no TERM or no readable entry, or a capability is too long for
// KeypadTransmit::kMaxBytes or needs parameters.
KeypadTransmit KeypadTransmitFor(const char* term);

}  // namespace tg
