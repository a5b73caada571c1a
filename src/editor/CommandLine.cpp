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
  auto& words = request.words;
  for (std::size_t i = 0; i < given.size() && i + 1 < words.size(); ++i) {
    words[i + 1] = std::string(given[i]);
  }
  if (words[1].size() > 1) {  // a file name, never a display letter
    words[2] = words[1];
    words[1].clear();
  }
  if (words[1] == "M" || words[1] == "m") {
    request.displayMode = DisplayMode::kMono;
  } else if (words[1] == "C" || words[1] == "c") {
    request.displayMode = DisplayMode::kColor;
  } else {
    request.displayMode = noColor ? DisplayMode::kMono : DisplayMode::kColor;
  }
  return request;
}

}  // namespace tg
