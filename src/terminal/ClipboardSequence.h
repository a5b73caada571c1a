#pragma once

#include <string>
#include <string_view>

namespace tg {

// The bytes that ask a terminal to put `text` on the system clipboard:
// OSC 52 with the selection "c" and the text in base64, ended by BEL (which
// every terminal that takes OSC 52 accepts, and tmux passes on).
std::string ClipboardSequence(std::string_view text);

// `bytes` in base64 (RFC 4648, with padding, without line breaks).
std::string Base64(std::string_view bytes);

}  // namespace tg
