#pragma once

#include <chrono>
#include <string>

namespace tg {

// What the terminal said about UTF-8.
struct Utf8Answer {
  bool decodesUtf8 = true;
  std::string typed;  // bytes that came meanwhile and were not the answer, in order
};

// Asks the terminal on `outFd` (in raw mode, on the alternate screen) whether
// it decodes UTF-8, without trusting the locale: one two-byte character is
// written, concealed, at row 2, column 1, and the terminal is asked where its
// cursor went (ESC [ 6 n). One column on: UTF-8. More: the bytes showed as
// several characters, and the terminal does not decode UTF-8. The character
// is erased in the same write, with the cursor hidden.
//
// The answer is read from `inFd` for at most `patience`; a terminal that has
// not answered by then is taken to decode UTF-8 (a late answer is a report
// the key decoder swallows). Whatever else arrives meanwhile (keys typed
// early) is kept in `typed`.
Utf8Answer ProbeUtf8(int inFd, int outFd,
                     std::chrono::milliseconds patience = std::chrono::milliseconds(200));

}  // namespace tg
