#pragma once

#include <cstdint>
#include <string_view>

namespace tg {

// What the keys of the main loop type: text, or the graphics characters of
// the current set on the function keys.
enum class EditMode : std::uint8_t { kText, kGraphics };

// The label of F8 in the main mode. Like every toggle key's label it shows
// what pressing the key will do: "GRPH" while in text input, "TEXT" in
// graphics input.
constexpr std::string_view F8Label(EditMode mode) {
  return mode == EditMode::kText ? "GRPH" : "TEXT";
}

}  // namespace tg
