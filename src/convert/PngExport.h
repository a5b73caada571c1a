#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/ScreenFile.h"

namespace tg {

// The PC text fonts a picture can be drawn in, all with the glyphs of code
// page 437: "80x25" the VGA font of 8 by 16 pixels (the default), "80x50"
// the VGA font of 8 by 8, "terminus" a modern font of 8 by 16.
enum class PngFont { kVga80x25, kVga80x50, kTerminus };

std::optional<PngFont> PngFontNamed(std::string_view name);
inline constexpr std::string_view kPngFontNames = "80x25, 80x50 or terminus";

struct PngOptions {
  PngFont font = PngFont::kVga80x25;
  // Cells 9 pixels wide, as on a VGA: the 9th column is blank, but the line
  // and block characters 192 to 223 repeat their 8th so that lines join.
  bool nineColumns = false;
};

struct PngImage {
  std::string bytes;  // the PNG file, when drawn
  std::string error;  // the library's reason, when not
};

// Why no picture can be drawn, naming what to install; empty when one can.
// The first call loads libansilove (see convert/AnsiloveLibrary.h).
std::string PngUnavailable();

// A picture of the screen: 80 columns by 24 rows of cells in light grey on
// black, drawn by libansilove.
PngImage RenderPng(const ScreenRowsText& rows, const PngOptions& options);

}  // namespace tg
