/*
 * Chooses the keypad transmit strings for a TERM value from its terminfo entry, and falls back to
 * xterm's whenever the entry cannot be found, parsed or used.
 */
#include "terminal/KeypadTransmit.h"

#include <optional>
#include <string_view>
#include <vector>

#include "terminal/Terminfo.h"

namespace tg {

KeypadTransmit XtermKeypadTransmit() {
  return {"\x1b[?1h\x1b=", "\x1b[?1l\x1b>"};
}

KeypadTransmit KeypadTransmitFor(const char* term) {
  if (term == nullptr) return XtermKeypadTransmit();
  const std::optional<std::string> file = terminfo::FindEntry(term, terminfo::SearchPath());
  if (!file) return XtermKeypadTransmit();
  const auto strings = terminfo::ParseEntry(*file);
  if (!strings) return XtermKeypadTransmit();
  const auto capability = [&](std::size_t index) -> std::optional<std::string> {
    // A capability the entry lacks yields an empty string rather than a failure, so such a
    // terminal gets nothing sent instead of xterm's bytes.
    if (index >= strings->size() || !(*strings)[index]) return std::string();
    return terminfo::PlainString(*(*strings)[index]);
  };
  const std::optional<std::string> on = capability(terminfo::kKeypadXmit);
  const std::optional<std::string> off = capability(terminfo::kKeypadLocal);
  if (!on || !off || on->size() > KeypadTransmit::kMaxBytes ||
      off->size() > KeypadTransmit::kMaxBytes) {
    return XtermKeypadTransmit();
  }
  return {*on, *off};
}

}  // namespace tg
