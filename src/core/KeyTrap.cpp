/*
 * Keeps the state of the 25 trapped keys. Match finds which key a press is, Press remembers it as
 * pending, and NextReady, BeginRun and EndRun let the caller run ready keys one at a time. A key
 * is ready when it is on and pending. At that moment MarkReadyIfSo stamps it from a rising clock,
 * so the key that became ready first runs first, whatever its number.
 */
#include "core/KeyTrap.h"

namespace tg {
namespace {

// Keys 1 to 14 by physical key: the function keys, then the cursor keys.
constexpr std::array<std::uint8_t, 15> kFixedScan = [] {
  // Index 0 stays 0 and is never compared, because Match starts at key 1.
  std::array<std::uint8_t, 15> scans{};
  for (int n = 1; n <= 10; ++n) scans[n] = static_cast<std::uint8_t>(scan::kF1 + n - 1);
  scans[11] = scan::kUp;
  scans[12] = scan::kLeft;
  scans[13] = scan::kRight;
  scans[14] = scan::kDown;
  return scans;
}();

// Held counts as trapping, so a press made while the key's own handler runs is remembered and not
// read as a key.
bool Trapping(KeyTrap::State state) {
  return state != KeyTrap::State::kOff;
}

}  // namespace

void KeyTrap::Define(int key, std::uint8_t shiftByte, std::uint8_t scanCode) {
  keys_[key].shiftByte = shiftByte;
  keys_[key].scanCode = scanCode;
}

void KeyTrap::Enable(int key) {
  Key& k = keys_[key];
  // Returning early keeps the old readySince, so enabling a key that is already on does not send
  // it to the back of the ready order.
  if (k.state == State::kOn) return;
  k.state = State::kOn;
  MarkReadyIfSo(k);
}

void KeyTrap::Disable(int key) {
  keys_[key].state = State::kOff;
  keys_[key].pending = false;
}

void KeyTrap::EnableModeKeys() {
  for (int key = 1; key <= kModeKeys; ++key) Enable(key);
}

void KeyTrap::DisableModeKeys() {
  for (int key = 1; key <= kModeKeys; ++key) Disable(key);
}

int KeyTrap::Match(const KeyEvent& press) const {
  // The function and cursor keys count whatever shift keys are held with them.
  if (press.extended()) {
    for (int key = 1; key < kFirstDefined; ++key) {
      if (press.scan == kFixedScan[key] && Trapping(keys_[key].state)) return key;
    }
  }
  for (int key = kFirstDefined; key <= kKeys; ++key) {
    const Key& k = keys_[key];
    if (Trapping(k.state) && k.scanCode == press.scan && k.shiftByte == press.shift) return key;
  }
  return 0;
}

void KeyTrap::Press(int key, std::uint64_t seq) {
  Key& k = keys_[key];
  if (k.pending) return;  // one remembered press at most
  k.pending = true;
  k.pressSeq = seq;
  MarkReadyIfSo(k);
}

int KeyTrap::NextReady(std::uint64_t beforeSeq) const {
  int next = 0;
  for (int key = 1; key <= kKeys; ++key) {
    const Key& k = keys_[key];
    // A key pressed at or after `beforeSeq` waits, so the caller can run only the trapped presses
    // made before a given queued key.
    if (!Ready(k) || k.pressSeq >= beforeSeq) continue;
    // Every stamp is a fresh clock value, so stamps never tie and the smallest one wins.
    if (next == 0 || k.readySince < keys_[next].readySince) next = key;
  }
  return next;
}

Handler KeyTrap::BeginRun(int key) {
  Key& k = keys_[key];
  // Taking the press before the run lets a press made during the handler become pending again, and
  // ready once EndRun turns the key on.
  k.pending = false;
  k.state = State::kHeld;
  ++runs_;
  return k.handler;
}

void KeyTrap::EndRun(int key) {
  Key& k = keys_[key];
  if (k.state != State::kHeld) return;  // the handler enabled or disabled its own key
  k.state = State::kOn;
  MarkReadyIfSo(k);
}

void KeyTrap::ReleaseHeldKeys() {
  for (Key& k : keys_) {
    if (k.state != State::kHeld) continue;
    k.state = State::kOn;
    MarkReadyIfSo(k);
  }
}

void KeyTrap::MarkReadyIfSo(Key& key) {
  if (Ready(key)) key.readySince = ++readyClock_;
}

}  // namespace tg
