#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "screenkit/KeyEvent.h"

namespace tg::test {

// The keys the editor fuzz target chooses from, one per input byte: every
// command key of every mode, the answers the modes ask for, some typing.
const std::vector<KeyEvent>& FuzzKeyTable();

// The key script an input stands for.
std::vector<KeyEvent> FuzzKeys(std::span<const std::uint8_t> input);

}  // namespace tg::test
