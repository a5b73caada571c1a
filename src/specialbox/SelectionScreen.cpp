#include "specialbox/SelectionScreen.h"

#include <array>
#include <string>

#include "screenkit/Display.h"
#include "screenkit/ScreenLines.h"
#include "specialbox/SpecialBoxPresets.h"

namespace tg {
namespace {

const ScreenLines kSelectionScreen = {
    {2, 29, 51, {CharAt(218, 29), CharRun(196, 30, 50), CharAt(191, 51)}},
    {3, 29, 51, {CharAt(179, 29), TextAt(30, "Special Box Selection"), CharAt(179, 51)}},
    {4, 29, 51, {CharAt(192, 29), CharRun(196, 30, 50), CharAt(217, 51)}},
    {13,
     11,
     69,
     {TextAt(11, "1"), TextAt(20, "2"), TextAt(29, "3"), TextAt(37, "4"), TextAt(45, "5"),
      TextAt(53, "6"), TextAt(61, "7"), TextAt(69, "8")}},
    {16,
     11,
     69,
     {CharAt(201, 11), CharRun(240, 12, 25), CharAt(187, 26), CharAt(201, 52), CharRun(240, 53, 68),
      CharAt(187, 69)}},
    {17,
     11,
     69,
     {CharAt(186, 11), TextAt(13, "User Defined"), CharAt(186, 26), CharAt(186, 52),
      TextAt(54, "Return to Main"), CharAt(186, 69)}},
    {18,
     11,
     69,
     {CharAt(200, 11), CharRun(240, 12, 25), CharAt(188, 26), CharAt(200, 52), CharRun(240, 53, 68),
      CharAt(188, 69)}},
    {20, 19, 61, {TextAt(19, "9"), TextAt(61, "X")}},
};

// The first column of the 3 by 3 sample of each style, on rows 9 to 11.
constexpr int kSampleTop = 9;
constexpr std::array<int, 9> kSampleCols = {0, 10, 19, 28, 36, 44, 52, 60, 68};

std::string Chars(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
  return {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)};
}

void DrawSample(Display& display, const BoxStyle& s, int col) {
  const std::array<std::string, 3> rows = {Chars(s.ul, s.hs, s.ur), Chars(s.vs, ' ', s.vs),
                                           Chars(s.ll, s.hs, s.lr)};
  for (int i = 0; i < 3; ++i) {
    display.MoveCursor(kSampleTop + i, col);
    display.WriteText(rows[static_cast<std::size_t>(i)]);
  }
}

}  // namespace

void DrawSelectionScreen(Display& display) {
  WriteLines(display, kSelectionScreen);
  for (int style = 1; style <= 8; ++style) {
    DrawSample(display, kBoxPresets[static_cast<std::size_t>(style)],
               kSampleCols[static_cast<std::size_t>(style)]);
  }
}

}  // namespace tg
