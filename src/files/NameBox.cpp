/*
 * Draws the single-line frame of the file-name box at fixed screen places and runs the name prompt
 * inside it. AskFileName repeats until the typed name has no refused or lookalike characters; each
 * rejection is reported through ReportFileFailure and the box is redrawn. ShowNameBoxMessage
 * widens the frame to fit a message.
 */
#include "files/NameBox.h"

#include <algorithm>

#include "core/Editor.h"
#include "core/Prompt.h"
#include "files/FileFailure.h"
#include "screenkit/BoxChars.h"

namespace tg {
namespace {

constexpr int kTop = 21;
constexpr int kLeft = 30;
// 27 inside columns plus the two frame columns make the box 29 wide, from column 30 to 58.
constexpr std::size_t kInside = 27;
constexpr int kAnswerCol = 40;

void DrawBox(Editor& ed, std::size_t inside) {
  const FrameChars& f = boxchar::kSingleFrame;
  const auto row = [inside](std::uint8_t first, std::uint8_t middle, std::uint8_t last) {
    return static_cast<char>(first) + std::string(inside, static_cast<char>(middle)) +
           static_cast<char>(last);
  };
  const std::string rows[3] = {
      row(f.topLeft, f.horizontal, f.topRight),
      row(f.vertical, ' ', f.vertical),
      row(f.bottomLeft, f.horizontal, f.bottomRight),
  };
  for (int i = 0; i < 3; ++i) {
    ed.display.MoveCursor(kTop + i, kLeft);
    ed.display.WriteText(rows[i]);
  }
}

}  // namespace

void DrawNameBox(Editor& ed) {
  DrawBox(ed, kInside);
}

std::string AskFileName(Editor& ed, std::string_view shownDefault) {
  for (;;) {
    if (!shownDefault.empty()) {
      ed.display.MoveCursor(kTop + 1, kAnswerCol);
      ed.display.WriteText(shownDefault);
    }
    ed.display.MoveCursor(kTop + 1, kLeft + 1);
    const TypedLine answer = AskTextItem(ed, "Filename:", CursorShape::kUnderline, shownDefault);
    if (answer.refused == 0 && answer.lookalikes == 0) return answer.text;
    ReportFileFailure(ed, kNameOutsideCodePage);
    DrawNameBox(ed);
  }
}

void ShowNameBoxMessage(Editor& ed, std::string_view message) {
  // With 80 columns, kWidest is 49: the inside runs over columns 31 to 79 and the frame's edge
  // lands on column 80.
  constexpr std::size_t kWidest = Display::kCols - kLeft - 1;  // inside up to column 79
  const std::string_view shown = message.substr(0, kWidest);
  DrawBox(ed, std::max(kInside, shown.size()));
  WriteInNameBox(ed, shown);
}

void WriteInNameBox(Editor& ed, std::string_view text) {
  ed.display.HideCursor();
  ed.display.MoveCursor(kTop + 1, kLeft + 1);
  ed.display.WriteText(text);
}

}  // namespace tg
