#pragma once

#include <array>
#include <cstdint>

namespace tg {

// Eight sets of ten graphics characters, typed by F1..F10 in graphics input.
// Indexed [set 1..8][key 1..10]; index 0 of each is unused.
using CharSets = std::array<std::array<std::uint8_t, 11>, 9>;

// Fills the sets from the built-in table, set by set, key by key.
void FillCharSets(CharSets& sets);

}  // namespace tg
