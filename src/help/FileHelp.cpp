#include <array>

#include "help/HelpPage.h"
#include "help/HelpScreens.h"

namespace tg {
namespace {

// One double-framed box of four sections.
const ScreenLines kFilePage = {
    {1, 4, 60, {CharAt(201, 4), CharRun(205, 5, 59), CharAt(187, 60)}},
    {2, 4, 60, {CharAt(186, 4), TextAt(7, "F1 = This help Screen (File)"), CharAt(186, 60)}},
    {3,
     4,
     60,
     {CharAt(186, 4), TextAt(7, "F2 = Save the screen contents to a file."), CharAt(186, 60)}},
    {4,
     4,
     60,
     {CharAt(186, 4), TextAt(7, "F3 = Load a saved screen file into TESSELLOGRAPHER."),
      CharAt(186, 60)}},
    {5,
     4,
     60,
     {CharAt(186, 4), TextAt(7, "F4 = List the contents of the current directory."),
      CharAt(186, 60)}},
    {6,
     4,
     60,
     {CharAt(186, 4), TextAt(7, "F10 = Return to the main edit screen."), CharAt(186, 60)}},
    {7, 4, 60, {CharAt(199, 4), CharRun(196, 5, 59), CharAt(182, 60)}},
    {8,
     4,
     60,
     {CharAt(186, 4), TextAt(7, "When asked to enter a filename, if you press <ENTER>"),
      CharAt(186, 60)}},
    {9,
     4,
     60,
     {CharAt(186, 4), TextAt(8, "without entering anything, you will be returned to"),
      CharAt(186, 60)}},
    {10,
     4,
     60,
     {CharAt(186, 4), TextAt(5, "the main edit screen.  Entering more than 12 characters"),
      CharAt(186, 60)}},
    {11, 4, 60, {CharAt(186, 4), TextAt(17, "will result in being asked again."), CharAt(186, 60)}},
    {12, 4, 60, {CharAt(199, 4), CharRun(196, 5, 59), CharAt(182, 60)}},
    {13,
     4,
     60,
     {CharAt(186, 4), TextAt(7, "TESSELLOGRAPHER files are saved as plain ascii, with"),
      CharAt(186, 60)}},
    {14,
     4,
     60,
     {CharAt(186, 4), TextAt(10, "no tokenization or compression.  Saving a file"),
      CharAt(186, 60)}},
    {15,
     4,
     60,
     {CharAt(186, 4), TextAt(9, "creates a file with 25 records, each containing 1"),
      CharAt(186, 60)}},
    {16,
     4,
     60,
     {CharAt(186, 4), TextAt(15, "80 column (actually 79) screen line."), CharAt(186, 60)}},
    {17, 4, 60, {CharAt(204, 4), CharRun(205, 5, 59), CharAt(185, 60)}},
    {18,
     4,
     60,
     {CharAt(186, 4), TextAt(13, "This screen drawn using TESSELLOGRAPHER"), CharAt(186, 60)}},
    {19, 4, 60, {CharAt(200, 4), CharRun(205, 5, 59), CharAt(188, 60)}},
};

// The prompt stands on the window's lower border, in the normal attribute.
const HelpPage kPage{.clearFirst = false,
                     .top = 2,
                     .left = 4,
                     .bottom = 19,
                     .right = 60,
                     .lines = &kFilePage,
                     .prompt = {20, 15, "<SPACE> to return to TESSELLOGRAPHER"}};

// The keys the file menu has on: Help, Save, Load, Dir and Main.
constexpr std::array<int, 5> kFileMenuKeys = {1, 2, 3, 4, 10};

}  // namespace

void FileHelp(Editor& ed, int) {
  ShowHelpPage(ed, kPage);
  CloseHelp(ed, kFileMenuKeys);
}

}  // namespace tg
