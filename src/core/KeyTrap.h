#pragma once

#include <array>
#include <cstdint>

#include "screenkit/KeyEvent.h"

namespace tg {

struct Editor;

// What a trapped key runs: a function of the editor and one number (the
// function key of a graphics character, the set of Alt+1..8, ...).
struct Handler {
  void (*fn)(Editor&, int) = nullptr;
  int arg = 0;
  bool operator==(const Handler&) const = default;
};

// The 25 trapped keys: F1..F10 (1 to 10), Up, Left, Right, Down (11 to 14) and
// eleven keys a mode defines by shift byte and scan code (15 to 25).
//
// A key is off, on, or held (its handler is running). A press of a key that is
// on or held is trapped: it is remembered as pending (one press at most) and
// never reaches a keyboard read. A key that is on and pending is ready; ready
// keys run in the order in which they became ready.
class KeyTrap {
 public:
  static constexpr int kKeys = 25;
  static constexpr int kFirstDefined = 15;
  // Keys 1 to 22 are the ones every mode takes over: it turns them all off as
  // it comes in and on again as it leaves. Keys 23 to 25 are used only by
  // graphics input and line draw, which turn them on and off themselves.
  static constexpr int kModeKeys = 22;

  enum class State : std::uint8_t { kOff, kOn, kHeld };

  void Define(int key, std::uint8_t shiftByte, std::uint8_t scanCode);
  void Bind(int key, Handler handler) { keys_[key].handler = handler; }
  void Enable(int key);
  void Disable(int key);
  void EnableModeKeys();   // 1 to 22, in that order
  void DisableModeKeys();  // 1 to 22

  // The trapped key that `press` is, or 0 when the press is not trapped.
  int Match(const KeyEvent& press) const;

  // Remembers a press of `key`; `seq` orders it among all key presses.
  void Press(int key, std::uint64_t seq);

  // The ready key to run next among those pressed before `beforeSeq`, or 0.
  int NextReady(std::uint64_t beforeSeq) const;
  bool AnyReady() const { return NextReady(UINT64_MAX) != 0; }

  // Running a key: it becomes held and its press is taken; afterwards a key
  // still held is on again, and a press made meanwhile becomes ready.
  Handler BeginRun(int key);
  void EndRun(int key);

  // After runs were abandoned (F9): no key is held any more. Presses still
  // remembered are kept; they run once their keys are on again.
  void ReleaseHeldKeys();

  // How many handler runs have begun so far.
  std::uint64_t runs() const { return runs_; }

  State state(int key) const { return keys_[key].state; }
  bool pending(int key) const { return keys_[key].pending; }
  Handler handler(int key) const { return keys_[key].handler; }

 private:
  struct Key {
    Handler handler;
    State state = State::kOff;
    bool pending = false;
    std::uint64_t pressSeq = 0;    // when the remembered press was made
    std::uint64_t readySince = 0;  // when the key last became ready
    std::uint8_t shiftByte = 0;
    std::uint8_t scanCode = 0;
  };
  bool Ready(const Key& key) const { return key.state == State::kOn && key.pending; }
  void MarkReadyIfSo(Key& key);

  std::array<Key, kKeys + 1> keys_{};  // index 0 unused
  std::uint64_t readyClock_ = 0;
  std::uint64_t runs_ = 0;
};

}  // namespace tg
