#include "files/Rescue.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/Editor.h"
#include "core/UnsavedChanges.h"
#include "files/CurrentDirectory.h"
#include "files/SafeWrite.h"
#include "files/ScreenFile.h"

namespace tg {
namespace {

constexpr int kMoreNames = 99;  // RESCUE1.SCR to RESCUE99.SCR

std::string RescueName(int number) {
  return number == 0 ? "RESCUE.SCR" : "RESCUE" + std::to_string(number) + ".SCR";
}

std::string HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
    return user->pw_dir;
  }
  return {};
}

// The state directory of the program; relative settings are ignored, as the
// convention asks.
std::string StateDirectory() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && state[0] == '/') {
    return std::string(state) + "/tessellographer";
  }
  const std::string home = HomeDirectory();
  return home.empty() ? std::string() : home + "/.local/state/tessellographer";
}

// Makes `dir` and the directories above it that are missing, for this user alone.
void MakeDirectories(const std::string& dir) {
  for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    ::mkdir(dir.substr(0, slash).c_str(), 0700);
    if (slash == std::string::npos) return;
  }
}

// Tries the rescue names in `dir` in turn; the error of the last try.
RescueResult WriteIn(const std::string& dir, std::string_view bytes) {
  RescueResult result;
  for (int number = 0; number <= kMoreNames; ++number) {
    const std::string path = dir + "/" + RescueName(number);
    result.error = CreateFileSafely(path, bytes);
    if (result.error.empty()) {
      result.path = path;
      return result;
    }
    if (result.error != std::strerror(EEXIST)) return result;
  }
  return result;
}

}  // namespace

RescueResult WriteRescueFile(std::string_view bytes) {
  RescueResult here = WriteIn(CurrentDirectory(), bytes);
  if (here.error.empty()) return here;
  const std::string state = StateDirectory();
  if (state.empty()) return here;
  MakeDirectories(state);
  RescueResult there = WriteIn(state, bytes);
  if (!there.error.empty()) there.error = here.error + "; " + state + ": " + there.error;
  return there;
}

void RescueUnsavedWork(const Editor& ed) {
  if (!HasUnsavedChanges(ed)) return;
  const RescueResult rescue = WriteRescueFile(FormatScreenFile(ed.doc));
  if (rescue.error.empty()) {
    std::fprintf(stderr, "tessellographer: the unsaved screen was saved as %s\n",
                 rescue.path.c_str());
  } else {
    std::fprintf(stderr, "tessellographer: the unsaved screen could not be saved: %s\n",
                 rescue.error.c_str());
  }
}

}  // namespace tg
