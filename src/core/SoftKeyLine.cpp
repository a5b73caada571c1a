/*
 * Keeps ten function-key labels and paints them on the display's last row. Every change repaints
 * while the line is shown, and hiding blanks the row.
 */
#include "core/SoftKeyLine.h"

#include <string>

namespace tg {
namespace {

constexpr int kLabelRow = Display::kRows;

// Key 10 takes two digits, so its field is one cell shorter. Each key then uses 8 cells: its
// number, its field and one blank. Ten keys fill 80 columns.
int FieldWidth(int k) {
  return k == 10 ? 5 : 6;
}

void PaintKey(Display& display, int& col, int k, const std::string& label) {
  for (char digit : std::to_string(k)) {
    display.at(kLabelRow, col++) = Cell{static_cast<std::uint8_t>(digit), attr::kNormal};
  }
  // An empty label is painted as normal blanks, with no reverse bar.
  const std::uint8_t fieldAttr = label.empty() ? attr::kNormal : attr::kReverse;
  for (int i = 0; i < FieldWidth(k); ++i) {
    const auto ch = static_cast<std::size_t>(i) < label.size() ? label[i] : ' ';
    display.at(kLabelRow, col++) = Cell{static_cast<std::uint8_t>(ch), fieldAttr};
  }
  display.at(kLabelRow, col++) = Cell{' ', attr::kNormal};
}

}  // namespace

void SoftKeyLine::SetLabel(Display& display, int k, std::string_view text) {
  // A label longer than kMaxLabel is cut.
  labels_[k - 1] = std::string(text.substr(0, kMaxLabel));
  if (shown_) Paint(display);
}

void SoftKeyLine::ClearLabels(Display& display) {
  for (int k = 1; k <= 10; ++k) labels_[k - 1].clear();
  if (shown_) Paint(display);
}

void SoftKeyLine::Show(Display& display) {
  shown_ = true;
  Paint(display);
}

void SoftKeyLine::Hide(Display& display) {
  shown_ = false;
  Paint(display);
}

void SoftKeyLine::Paint(Display& display) const {
  if (!shown_) {
    // Hidden, the row is only blanked, but the labels are kept for the next Show.
    display.FillRow(kLabelRow, ' ', attr::kNormal);
    return;
  }
  int col = 1;
  for (int k = 1; k <= 10; ++k) PaintKey(display, col, k, labels_[k - 1]);
}

}  // namespace tg
