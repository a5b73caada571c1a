// Tessellographer: a full-screen painter of 80 by 24 code page 437 screens.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/CommandLineTools.h"
#include "core/Editor.h"
#include "editor/CommandLine.h"
#include "editor/Init.h"
#include "editor/TitlePages.h"
#include "files/FaultRescue.h"
#include "files/Rescue.h"
#include "terminal/SignalHandling.h"
#include "terminal/TerminalConsole.h"

namespace {

// The status of a program ended by a fault of its own (sysexits.h's EX_SOFTWARE).
constexpr int kInternalError = 70;

bool NoColorRequested() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && value[0] != '\0';
}

// What an exception that nothing handled says of itself.
std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception of no known kind";
  }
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
                                    ? tg::DisplayMode::kMono
                                    : tg::DisplayModeFor(std::getenv("COLORTERM")));
    tg::Editor editor(console, request.displayMode);
    editor.startupFile = request.startupFile;
    const tg::FaultRescue faultRescue(editor);
    tg::SetFaultHook(tg::FaultRescue::Run);
    try {
      tg::ShowTitlePages(editor);
      return tg::RunEditor(editor);
    } catch (const tg::TerminalGone& gone) {
      // The terminal is back (or gone for good): keep the work, then end.
      if (const std::string rescue = tg::RescueUnsavedWork(editor); !rescue.empty()) {
        std::fprintf(stderr, "tessellographer: %s\n", rescue.c_str());
      }
      if (gone.signal != 0) tg::EndBySignal(gone.signal);
      return gone.byUser ? 0 : 1;
    } catch (...) {
      // Nothing should get here; what does ends the program as a hang-up
      // does, the work kept, all said in one line.
      const std::string error = Describe(std::current_exception());
      console.GiveTerminalBack();
      const std::string rescue = tg::RescueUnsavedWork(editor);
      std::fprintf(stderr, "tessellographer: unexpected error: %s%s%s\n", error.c_str(),
                   rescue.empty() ? "" : "; ", rescue.c_str());
      return kInternalError;
    }
  } catch (const tg::TerminalNotUtf8& error) {
    std::fputs(error.what(), stderr);
    return 4;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tessellographer: %s\n", error.what());
    return 1;
  }
}
