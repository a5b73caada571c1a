#pragma once

#include <array>
#include <string>
#include <string_view>

#include "screenkit/Display.h"

namespace tg {

// Row 25: the labels of F1 to F10 in the current mode.
//
// Each key shows its number in the normal attribute, then its label in a field
// six characters wide (five for F10), then one blank. A field with a label is
// shown in reverse video; an empty one is blank, so that only the number shows.
class SoftKeyLine {
 public:
  static constexpr std::size_t kMaxLabel = 15;

  // Stores the first 15 characters of `text` as the label of key `k` (1..10)
  // and repaints the line if it is shown.
  void SetLabel(Display& display, int k, std::string_view text);
  void ClearLabels(Display& display);
  void Show(Display& display);
  void Hide(Display& display);

  // Paints row 25 as the line's state requires: labels, or 80 blanks.
  void Paint(Display& display) const;

  bool shown() const { return shown_; }
  const std::string& label(int k) const { return labels_[k - 1]; }

 private:
  std::array<std::string, 10> labels_{};
  bool shown_ = false;
};

}  // namespace tg
