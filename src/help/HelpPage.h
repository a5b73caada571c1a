#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "screenkit/Picture.h"
#include "screenkit/VideoPrint.h"

namespace tg {

struct Editor;

// The colours of every help page and of the window under it: yellow on blue.
inline constexpr int kHelpForeground = 14;
inline constexpr int kHelpBackground = 1;
inline constexpr std::uint8_t kHelpColours = ColorAttr(kHelpForeground, kHelpBackground);

// The letters of the help pages' colour maps: the closing prompts some pages
// have below their boxes are ordinary text.
inline constexpr Ink kHelpLegend[] = {{'n', attr::kNormal}};

// One page of a help screen: how it opens, the window it stands in, and the
// page itself, drawn over and around the window.
struct HelpPage {
  bool clearFirst = false;
  int top = 1, left = 1, bottom = 1, right = 1;  // the inside of the window
  const Picture* picture = nullptr;
};

// Shows `page` over the display with trapped keys 1 to 22 off, and waits for
// any key, which it takes.
void ShowHelpPage(Editor& ed, const HelpPage& page);

// Ends a help screen: shows the document again, shows the label line and
// enables `keys`, the trapped keys the opening mode had on among 1 to 22.
void CloseHelp(Editor& ed, std::span<const int> keys);

// Keys 1 to 22: all that the main mode and graphics input have on among them.
inline constexpr std::array<int, 22> kKeysOneTo22 = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                     12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};

}  // namespace tg
