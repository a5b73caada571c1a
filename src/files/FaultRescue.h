#pragma once

namespace tg {

struct Editor;

// The rescue of unsaved work from inside the handler of a fault that ends
// the program (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT), where nothing but
// async-signal-safe calls may be made. While it lives, the editor `ed` is
// the one Run() rescues. The program's entry makes Run() the fault hook of
// its signal handling (SetFaultHook), which calls it once the terminal is
// given back and before the fault takes its default action. One may exist
// at a time.
class FaultRescue {
 public:
  explicit FaultRescue(const Editor& ed);
  ~FaultRescue();
  FaultRescue(const FaultRescue&) = delete;
  FaultRescue& operator=(const FaultRescue&) = delete;

  // Async-signal-safe. If the editor has unsaved changes, writes the
  // document as a rescue file in the first of the RescuePlaces that takes it
  // (the places found in advance; open with O_CREAT | O_EXCL, write, close)
  // and says where in one line on standard error, or why it could not be.
  // Without unsaved changes, or without an editor, it does nothing.
  static void Run() noexcept;
};

}  // namespace tg
