#pragma once

#include <chrono>
#include <string>

#include "screenkit/Console.h"
#include "screenkit/Display.h"

namespace tg {

// What a caller asks of ExplodingWindow. The inside of the window is rows
// top to bottom, columns left to right; the frame stands one cell outside it.
struct WindowRequest {
  int top = 1;
  int left = 1;
  int bottom = 1;
  int right = 1;
  int style = 0;  // 0 blank border, 1 single, 2 double, 3 double sides, 4 double top and bottom
  int foreground = 7;
  int background = 0;
  int explode = 0;  // -1: grow from the middle; anything else: at full size at once
  // 0: none; above 0: a shadow of character 176 in that attribute; -1: recolour
  // to attribute 0; -2: recolour to dark grey on black; other negatives:
  // recolour with the attribute of the previous recolouring shadow.
  int shadow = 0;
  int titleColour = -1;  // -1: the title in the frame's colours
  std::string title{};   // set into the top edge between brackets
  int page = 0;
  int noWait = 1;  // 0: the growth is paced so that it is seen
};

// The pause after each growth step of a paced window: a window as large as the
// screen grows in 13 steps, about a fifth of a second in all.
inline constexpr std::chrono::milliseconds kGrowthStepPause{15};

// Draws the framed window straight into the display, growing it from the
// middle when asked, and hides the display cursor (the caller shows it
// again). Afterwards the request's title is empty and its shadow and explode
// are 0, and an out-of-range style has become 0.
void ExplodingWindow(Display& display, Console& console, WindowRequest& request);

}  // namespace tg
