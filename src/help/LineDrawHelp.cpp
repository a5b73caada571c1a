#include <array>

#include "help/HelpPage.h"
#include "help/HelpScreens.h"

namespace tg {
namespace {

// A two-column box, a double-framed note, a single-framed note, and three
// lines of plain text on a band of blanks that reaches column 80.
const ScreenLines kLineDrawPage = {
    {1,
     4,
     79,
     {CharAt(218, 4), CharRun(196, 5, 41), CharAt(194, 42), CharRun(196, 43, 78), CharAt(191, 79)}},
    {2,
     4,
     79,
     {CharAt(179, 4), TextAt(6, "F1 = This help screen."), CharAt(179, 42),
      TextAt(45, "All the edit keys work the same"), CharAt(179, 79)}},
    {3,
     4,
     79,
     {CharAt(179, 4), TextAt(6, "F2 = Single/Double line toggle."), CharAt(179, 42),
      TextAt(45, "way here as they do in the main"), CharAt(179, 79)}},
    {4,
     4,
     79,
     {CharAt(179, 4), TextAt(6, "F3 = Pen up/down toggle."), CharAt(179, 42),
      TextAt(45, "edit screen.  These include the"), CharAt(179, 79)}},
    {5,
     4,
     79,
     {CharAt(179, 4), TextAt(6, "F4 = Redraw screen."), CharAt(179, 42),
      TextAt(45, "auto-box, line insert & delete,"), CharAt(179, 79)}},
    {6,
     4,
     79,
     {CharAt(179, 4), TextAt(6, "F5 = Intersections."), CharAt(179, 42),
      TextAt(45, "blank left, right, up and down,"), CharAt(179, 79)}},
    {7,
     4,
     79,
     {CharAt(179, 4), TextAt(6, "F10 = Return to main edit screen."), CharAt(179, 42),
      TextAt(45, "the ruler line, and intersections."), CharAt(179, 79)}},
    {8,
     4,
     79,
     {CharAt(192, 4), CharRun(196, 5, 41), CharAt(193, 42), CharRun(196, 43, 78), CharAt(217, 79)}},
    {9, 4, 77, {CharAt(201, 6), CharRun(205, 7, 74), CharAt(187, 75)}},
    {10,
     4,
     76,
     {CharAt(186, 6),
      TextAt(7, "All toggle key labels change to indicate what pressing them WILL do,"),
      CharAt(186, 75)}},
    {11, 4, 76, {CharAt(186, 6), TextAt(27, "NOT their current function!"), CharAt(186, 75)}},
    {12, 4, 76, {CharAt(200, 6), CharRun(205, 7, 74), CharAt(188, 75)}},
    {13, 4, 79, {CharAt(218, 4), CharRun(196, 5, 78), CharAt(191, 79)}},
    {14,
     4,
     79,
     {CharAt(179, 4),
      TextAt(5, "In the line draw mode the keyboard WILL NOT accept anything but edit keys."),
      CharAt(179, 79)}},
    {15,
     4,
     79,
     {CharAt(179, 4),
      TextAt(7, "There is no way to type a character (graphics OR text) into the screen."),
      CharAt(179, 79)}},
    {16, 4, 79, {CharAt(192, 4), CharRun(196, 5, 78), CharAt(217, 79)}},
    {17, 4, 80, {}},
    {18,
     4,
     80,
     {TextAt(7, "When the 'pen' is down, a line of the selected type will be drawn using")}},
    {19,
     4,
     80,
     {TextAt(7, "the cursor keys.  When the 'pen' is up, the cursor keys move the cursor")}},
    {20, 4, 80, {TextAt(31, "without drawing a line.")}},
    {21, 4, 80, {}},
};

const HelpPage kPage{.clearFirst = true,
                     .top = 2,
                     .left = 4,
                     .bottom = 20,
                     .right = 79,
                     .lines = &kLineDrawPage,
                     .prompt = {24, 20, "Press <SPACE> to return to TESSELLOGRAPHER"}};

// The keys line-draw mode has on among 1 to 22: F6 to F9 stay off there.
constexpr std::array<int, 18> kLineDrawKeys = {1,  2,  3,  4,  5,  10, 11, 12, 13,
                                               14, 15, 16, 17, 18, 19, 20, 21, 22};

}  // namespace

void LineDrawHelp(Editor& ed, int) {
  ShowHelpPage(ed, kPage);
  CloseHelp(ed, kLineDrawKeys);
}

}  // namespace tg
