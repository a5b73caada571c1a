#include "specialbox/BoxEditorScreen.h"

#include <array>
#include <string>
#include <string_view>

#include "screenkit/Display.h"
#include "screenkit/ScreenLines.h"
#include "specialbox/BoxKeyChar.h"

namespace tg {
namespace {

constexpr int kScreenRows = 23;
constexpr char kNoKey = ' ';  // an empty cell of the key table

// The keys of the table, one string per cell column, read from the top down:
// a string's n-th key stands on row 2n - 1.
constexpr std::array<std::string_view, 8> kKeyColumns = {
    "ABCDEFGHIJKL", "MNOPQRSTUVWX", "YZabcdefghij",  "klmnopqrstuv",
    "wxyz01234567", "89!@#$%^&*()", "-_+=~`{[}]|\\", ":; '<,>.?/  ",
};

constexpr std::uint8_t kBar = 179;

// Columns 42 to 77: the explanation box and the request to draw.
const ScreenLines kRightHandTexts = {
    {2, 42, 77, {CharAt(201, 42), CharRun(205, 43, 76), CharAt(187, 77)}},
    {3, 42, 77, {CharAt(186, 42), TextAt(44, "DIRECT KEYBOARD ENTRY GRAPHICS"), CharAt(186, 77)}},
    {4, 42, 77, {CharAt(204, 42), CharRun(205, 43, 76), CharAt(185, 77)}},
    {5,
     42,
     77,
     {CharAt(186, 42), TextAt(43, "This shows the graphics characters"), CharAt(186, 77)}},
    {6, 42, 77, {CharAt(186, 42), TextAt(43, "available from the keyboard when"), CharAt(186, 77)}},
    {7, 42, 77, {CharAt(186, 42), TextAt(43, "you are in graphics mode."), CharAt(186, 77)}},
    {8, 42, 77, {CharAt(200, 42), CharRun(205, 43, 76), CharAt(188, 77)}},
    {10, 42, 77, {TextAt(43, "Draw Your Box Here. Press <ENTER>")}},
    {11, 42, 77, {TextAt(43, "When Done with EACH Choice.")}},
};

// The prompts of the six fields and their legend, written over the right-hand part.
const ScreenLines kPrompts = {
    {13, 44, 47, {TextAt(44, "UL: ")}},
    {14, 44, 47, {TextAt(44, "UR: ")}},
    {15, 44, 47, {TextAt(44, "LL: ")}},
    {16, 44, 47, {TextAt(44, "LR: ")}},
    {17, 44, 47, {TextAt(44, "VS: ")}},
    {18, 44, 47, {TextAt(44, "HS: ")}},
    {20, 44, 64, {TextAt(44, "UL,UR = Upper Corners")}},
    {21, 44, 64, {TextAt(44, "LL,LR = Lower Corners")}},
    {22, 44, 61, {TextAt(44, "VS = Vertical Side")}},
    {23, 44, 63, {TextAt(44, "HS = Horizontal Side")}},
};

// Columns 1 to 41 of `row`: eight cells of a bar, a blank, the key, its
// character and a blank (separator rows and empty cells: a bar and four
// blanks), then a closing bar.
std::string KeyTableRow(int row) {
  std::string text;
  for (std::string_view column : kKeyColumns) {
    const char key = row % 2 == 1 ? column[static_cast<std::size_t>(row / 2)] : kNoKey;
    text += static_cast<char>(kBar);
    if (key == kNoKey) {
      text += "    ";
    } else {
      text += ' ';
      text += key;
      text += static_cast<char>(BoxKeyChar(KeyEvent{static_cast<std::uint8_t>(key)}));
      text += ' ';
    }
  }
  text += static_cast<char>(kBar);
  return text;
}

std::string RightHandRow(int row) {
  for (const ScreenLine& line : kRightHandTexts) {
    if (line.row == row) return ComposeLine(line);
  }
  return std::string(36, ' ');
}

}  // namespace

void DrawBoxEditorScreen(Display& display) {
  for (int row = 1; row <= kScreenRows; ++row) {
    display.MoveCursor(row, 1);
    display.WriteText(KeyTableRow(row) + RightHandRow(row));
  }
  WriteLines(display, kPrompts);
}

}  // namespace tg
