#pragma once

#include <ansilove.h>

#include <optional>
#include <string>

namespace tg {

// libansilove, which draws the PNG export. The program does not link it:
// the library pulls in an image library with a dozen codecs and X11, dozens
// of shared objects that the editor and the text conversions would map (and
// the package depend on) for a picture only --export png draws. So it is
// opened at run time, by the first picture, and is only recommended by the
// package.
inline constexpr const char* kAnsiloveSoname = "libansilove.so.1";
inline constexpr const char* kAnsilovePackage = "libansilove1";

// The library's functions the export uses.
struct AnsiloveLibrary {
  decltype(&ansilove_init) init = nullptr;
  decltype(&ansilove_binary) binary = nullptr;
  decltype(&ansilove_clean) clean = nullptr;
  decltype(&ansilove_error) error = nullptr;
};

struct LoadedAnsilove {
  std::optional<AnsiloveLibrary> library;
  std::string problem;  // when there is none: why, naming the Debian package that brings it
};

// Opens `soname` and looks up the functions. The library stays open for the
// life of the process.
LoadedAnsilove LoadAnsilove(const char* soname);

// The library, opened and looked up on the first call only.
const LoadedAnsilove& Ansilove();

}  // namespace tg
