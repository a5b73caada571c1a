// Tessellographer: a full-screen painter of 80 by 24 code page 437 screens.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "convert/CommandLineTools.h"
#include "core/Editor.h"
#include "editor/CommandLine.h"
#include "editor/Init.h"
#include "editor/TitlePages.h"
#include "files/Rescue.h"
#include "terminal/TerminalConsole.h"

namespace {

bool NoColorRequested() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && value[0] != '\0';
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  if (const std::optional<int> status = tg::RunCommandLineTool(args, stdout, stderr))
    return *status;
  if (!args.empty() && args[0] == "--version") {
    std::printf("tessellographer %s\n", TG_VERSION);
    return 0;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("tessellographer: standard input and output must be a terminal\n", stderr);
    return 2;
  }

  const tg::StartupRequest request = tg::ParseCommandLine(args, NoColorRequested());
  try {
    tg::TerminalConsole console(request.displayMode == tg::DisplayMode::kMono
                                    ? tg::ColorMode::kMono
                                    : tg::ColorModeFor(std::getenv("COLORTERM")));
    tg::Editor editor(console, request.displayMode);
    editor.commandWords = request.words;
    try {
      tg::ShowTitlePages(editor);
      return tg::RunEditor(editor);
    } catch (const tg::TerminalGone& gone) {
      // The terminal is back (or gone for good): keep the work, then end.
      tg::RescueUnsavedWork(editor);
      if (gone.signal != 0) tg::EndBySignal(gone.signal);
      return gone.byUser ? 0 : 1;
    }
  } catch (const tg::TerminalNotUtf8& error) {
    std::fputs(error.what(), stderr);
    return 4;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tessellographer: %s\n", error.what());
    return 1;
  }
}
