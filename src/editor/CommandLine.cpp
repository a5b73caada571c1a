#include "editor/CommandLine.h"

namespace tg {

StartupRequest ParseCommandLine(std::span<const std::string_view> args, bool noColor) {
  StartupRequest request;
  auto& words = request.words;
  for (std::size_t i = 0; i < args.size() && i + 1 < words.size(); ++i) {
    words[i + 1] = std::string(args[i]);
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
