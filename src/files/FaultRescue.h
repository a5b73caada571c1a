#pragma once

namespace tg {

struct Editor;

// While it lives, a fault that ends the program (SIGSEGV, SIGBUS, SIGFPE,
// SIGILL, SIGABRT: see SignalWatch) still rescues the unsaved work of `ed`:
// once the handler has given the terminal back, and before the fault takes
// its default action, the document is written as a rescue file in the first
// of the RescuePlaces that takes it, with async-signal-safe calls only (the
// places found in advance; open with O_CREAT | O_EXCL, write, close), and
// one line on standard error says where, or why it could not be. Without
// unsaved changes nothing is written. One may exist at a time.
class FaultRescue {
 public:
  explicit FaultRescue(const Editor& ed);
  ~FaultRescue();
  FaultRescue(const FaultRescue&) = delete;
  FaultRescue& operator=(const FaultRescue&) = delete;
};

}  // namespace tg
