#pragma once

#include <cstdint>
#include <initializer_list>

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
  Picture picture;
};

// The pages, each in the file of its help screen.
extern const HelpPage kMainHelpKeysPage;
extern const HelpPage kMainHelpMorePage;
extern const HelpPage kGraphicsHelpPage;
extern const HelpPage kFileHelpPage;
extern const HelpPage kLineDrawHelpPage;

// Shows each page in turn over the display with trapped keys 1 to 22 off,
// each until a key is pressed (which it takes), then shows the document and
// the label line again.
void ShowHelp(Editor& ed, std::initializer_list<const HelpPage*> pages);

}  // namespace tg
