#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/Editor.h"

namespace tg {

// What the command line asks for: the display mode and a screen file to open.
struct StartupRequest {
  std::string startupFile;  // "" for none
  DisplayMode displayMode = DisplayMode::kColor;
};

// Reads the program's arguments (without the program name). Word 1 is the
// display letter (M or C, either case) and word 2 the screen file; a first
// word longer than one character is the file. The file name keeps its case.
// A "--" first, or after the display letter, is dropped: the file after it
// may start with "--" (any other first word that does is refused before the
// editor starts, see RunCommandLineTool).
// Without a display letter, `noColor` (the NO_COLOR convention) chooses MONO.
StartupRequest ParseCommandLine(std::span<const std::string_view> args, bool noColor);

}  // namespace tg
