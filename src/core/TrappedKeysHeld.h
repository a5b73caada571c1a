#pragma once

#include "core/Editor.h"

namespace tg {

// While an answer is typed, or a screen covers the document (a menu, a help
// page), the trapped keys that are still on are recognised and remembered,
// but their handlers wait until the answer is in or the screen has gone, so
// that none of them changes the document or draws over the screen meanwhile.
class TrappedKeysHeld {
 public:
  explicit TrappedKeysHeld(Editor& ed) : ed_(ed) { ++ed_.trappedKeysHeld; }
  ~TrappedKeysHeld() { --ed_.trappedKeysHeld; }
  TrappedKeysHeld(const TrappedKeysHeld&) = delete;
  TrappedKeysHeld& operator=(const TrappedKeysHeld&) = delete;

 private:
  Editor& ed_;
};

}  // namespace tg
