#include "editor/TitlePages.h"

#include <string_view>

#include "core/Editor.h"
#include "core/Redraw.h"
#include "core/WaitForAnyKey.h"
#include "screenkit/ExplodingWindow.h"
#include "screenkit/ScreenLines.h"
#include "screenkit/VideoPrint.h"

namespace tg {
namespace {

// Our own texts in the places the pages keep for them.
constexpr std::string_view kCreditNotice = "An 80 by 24 text painter";
constexpr std::string_view kMakerName = "Tessellographer Workshop";  // centred in 24
static_assert(kCreditNotice.size() == 24 && kMakerName.size() == 24);

constexpr std::string_view kNoticeHeading =
    "                 A few words about this program                 ";
static_assert(kNoticeHeading.size() == 64);

constexpr std::string_view kMakerBox[] = {
    " Tessellographer Works",
    "   1 Box Corner Lane  ",
    "  Code Page City, 437 ",
};
static_assert(kMakerBox[0].size() == 22 && kMakerBox[1].size() == 22 && kMakerBox[2].size() == 22);

// Every line starts at column 4, the first column inside the window, so that
// its leading and trailing blanks repaint the inside where it passes.
const ScreenLines kTitlePage = {
    {3, 4, 62, {CharAt(201, 27), CharRun(205, 28, 57), CharAt(187, 58)}},
    {4, 4, 62, {CharAt(186, 27), TextAt(28, "Tessellographer - Version 2.77"), CharAt(186, 58)}},
    {5, 4, 62, {CharAt(200, 27), CharRun(205, 28, 57), CharAt(188, 58)}},
    {10, 4, 76, {TextAt(13, "`The Quality of a Program is Judged by its Opening Screen'")}},
    {12, 4, 68, {TextAt(55, "Anonymous")}},
    {16, 4, 64, {CharAt(213, 30), CharRun(205, 31, 54), CharAt(184, 55)}},
    {17, 4, 64, {CharAt(179, 30), TextAt(31, kCreditNotice), CharAt(179, 55)}},
    {18, 4, 64, {CharAt(179, 30), CharAt(179, 55)}},
    {19, 4, 64, {CharAt(179, 30), TextAt(31, kMakerName), CharAt(179, 55)}},
    {20, 4, 64, {CharAt(212, 30), CharRun(205, 31, 54), CharAt(190, 55)}},
};

const ScreenLines kNoticePage = {
    {3, 4, 79, {TextAt(10, kNoticeHeading)}},
    {5, 4, 79, {TextAt(6, "Tessellographer paints one text screen of 80 columns by 24 rows with")}},
    {6, 4, 79, {TextAt(6, "every character of code page 437: letters, box lines, blocks, shades")}},
    {7, 4, 79, {TextAt(6, "and symbols. Boxes, lines and junctions are drawn from the keyboard.")}},
    {8,
     4,
     79,
     {TextAt(6, "Each mode shows its keys on the bottom line, and each has a help page.")}},
    {9, 4, 79, {TextAt(6, "Screens are kept as plain text files of 24 lines and can be turned")}},
    {10, 4, 79, {TextAt(6, "into program lines or a bulletin-board page that prints them again.")}},
    {11, 4, 79, {TextAt(6, "Press any key to begin painting; F10 leaves when the work is done.")}},
    {13, 4, 79, {CharAt(218, 30), CharRun(196, 31, 52), CharAt(191, 53)}},
    {14, 4, 79, {CharAt(179, 30), TextAt(31, kMakerBox[0]), CharAt(179, 53)}},
    {15, 4, 79, {CharAt(179, 30), TextAt(31, kMakerBox[1]), CharAt(179, 53)}},
    {16, 4, 79, {CharAt(179, 30), TextAt(31, kMakerBox[2]), CharAt(179, 53)}},
    {17, 4, 79, {CharAt(192, 30), CharRun(196, 31, 52), CharAt(217, 53)}},
    {19, 4, 79, {TextAt(37, "Happy art!")}},
    {20, 4, 79, {TextAt(52, "T.G.")}},
};

// The window both pages stand in: a double frame on rows 1 and 21 and
// columns 3 and 80, yellow on blue.
WindowRequest PageWindow(int noWait) {
  WindowRequest window;
  window.top = 2;
  window.left = 4;
  window.bottom = 20;
  window.right = 79;
  window.style = 2;
  window.foreground = 14;
  window.background = 1;
  window.explode = -1;
  window.shadow = 0;
  window.titleColour = 0;
  window.page = 0;
  window.noWait = noWait;
  return window;
}

void ShowPage(Editor& ed, const ScreenLines& lines, int noWait) {
  ClearScreen(ed);
  WindowRequest window = PageWindow(noWait);
  ExplodingWindow(ed.display, ed.console, window);
  PrintLines(ed.display, lines, ColorAttr(14, 1));
  WaitForAnyKey(ed);
}

}  // namespace

void ShowTitlePages(Editor& ed) {
  ShowPage(ed, kTitlePage, /*noWait=*/0);  // the first window grows visibly
  ShowPage(ed, kNoticePage, /*noWait=*/1);
}

}  // namespace tg
