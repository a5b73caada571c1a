#pragma once

#include "core/ToolState.h"

namespace tg {

// Fills the sets from the built-in table, set by set, key by key.
void FillCharSets(CharSets& sets);

}  // namespace tg
