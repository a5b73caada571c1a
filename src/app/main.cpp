// Tessellographer: a full-screen painter of 80 by 24 code page 437 screens.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

#include "core/CommandLine.h"
#include "core/Editor.h"
#include "core/Init.h"
#include "screenkit/TitlePages.h"
#include "terminal/TerminalConsole.h"

namespace {

constexpr const char* kUsage =
    "Usage: tessellographer [M|C] [FILE]\n"
    "\n"
    "Paint an 80 by 24 screen of code page 437 characters in the terminal.\n"
    "\n"
    "  M      draw without colour (also when NO_COLOR is set)\n"
    "  C      draw in colour (the default)\n"
    "  FILE   a screen file to open (24 lines of 80 characters)\n"
    "\n"
    "Keys: F1 help, F2 file menu, F3 special box, F4 program export,\n"
    "F5 intersection, F6 line draw, F7 redraw, F8 graphics input, F9 start\n"
    "afresh, F10 exit. The terminal must be at least 80 x 25.\n"
    "\n"
    "  --help     show this text\n"
    "  --version  show the version\n";

bool NoColorRequested() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && value[0] != '\0';
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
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
                                    : tg::ColorMode::kColor);
    tg::Editor editor(console, request.displayMode);
    editor.commandWords = request.words;
    tg::ShowTitlePages(editor);
    const int status = tg::RunEditor(editor);
    return status;
  } catch (const tg::TerminalNotUtf8& error) {
    std::fputs(error.what(), stderr);
    return 4;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tessellographer: %s\n", error.what());
    return 1;
  }
}
