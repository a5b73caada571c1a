#include "editor/CommandLine.h"

#include <vector>

namespace tg {

StartupRequest ParseCommandLine(std::span<const std::string_view> args, bool noColor) {
  StartupRequest request;
  // "--" before the file (first, or after the display letter) only says that
  // what follows is no option.
  std::vector<std::string_view> given(args.begin(), args.end());
  if (!given.empty() && given[0] == "--") {
    given.erase(given.begin());
  } else if (given.size() >= 2 && given[0].size() == 1 && given[1] == "--") {
    given.erase(given.begin() + 1);
  }
  // Words after the file are ignored.
  std::string_view letter;
  if (!given.empty() && given[0].size() > 1) {  // a file name, never a display letter
    request.startupFile = given[0];
  } else if (!given.empty()) {
    letter = given[0];
    if (given.size() >= 2) request.startupFile = given[1];
  }
  if (letter == "M" || letter == "m") {
    request.displayMode = DisplayMode::kMono;
  } else if (letter == "C" || letter == "c") {
    request.displayMode = DisplayMode::kColor;
  } else {
    request.displayMode = noColor ? DisplayMode::kMono : DisplayMode::kColor;
  }
  return request;
}

}  // namespace tg
