/*
 * Writes a rescue copy of unsaved work with ordinary allocation, outside any signal handler. It
 * tries the same places in the same order as FaultRescue: the current directory, the state
 * directory once created, then a new directory of its own under the temporary one. Each place's
 * failure is collected, so the final message names every place tried.
 */
#include "files/Rescue.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/Editor.h"
#include "core/UnsavedChanges.h"
#include "files/RescuePlaces.h"
#include "files/SafeWrite.h"
#include "files/ScreenFile.h"

namespace tg {
namespace {

// Tries the rescue names in `dir` in turn: the path written, or the reason
// of the last try.
RescueResult WriteIn(std::string_view dir, std::string_view bytes) {
  RescueResult result;
  for (int number = 0; number < kRescueNames; ++number) {
    const std::string path(RescuePath(dir, number).view());
    result.error = CreateFileSafely(path, bytes, 0600);
    if (result.error.empty()) {
      result.path = path;
      return result;
    }
    // Only a taken name moves on to the next number; any other error ends this place. The test
    // compares strerror text because CreateFileSafely returns a reason string.
    if (result.error != std::strerror(EEXIST)) return result;
  }
  return result;
}

}  // namespace

RescueResult WriteRescueFile(std::string_view bytes) {
  const RescuePlaces places = FindRescuePlaces();
  std::string failures;
  const auto failed = [&failures](std::string_view dir, std::string_view reason) {
    if (!failures.empty()) failures += "; ";
    failures.append(dir).append(": ").append(reason);
  };

  RescueResult here = WriteIn(places.current, bytes);
  if (here.error.empty()) return here;
  failed(places.current, here.error);

  if (!places.state.empty()) {
    if (const int error = MakeDirectories(places.state.c_str())) {
      failed(places.state, std::strerror(error));
    } else if (RescueResult there = WriteIn(places.state, bytes); there.error.empty()) {
      return there;
    } else {
      failed(places.state, there.error);
    }
  }

  FixedPath own;
  if (const int error = MakeOwnDirectory(places.temporary, own)) {
    failed(places.temporary, std::strerror(error));
  } else if (RescueResult there = WriteIn(own.view(), bytes); there.error.empty()) {
    return there;
  } else {
    failed(own.view(), there.error);
    ::rmdir(own.c_str());
  }
  return {.path = {}, .error = failures};
}

std::string RescueUnsavedWork(const Editor& ed) {
  // Without unsaved changes, the empty string means there is nothing to report.
  if (!HasUnsavedChanges(ed)) return {};
  const RescueResult rescue = WriteRescueFile(FormatScreenFile(ed.doc));
  if (rescue.error.empty()) return "the unsaved screen was saved as " + rescue.path;
  return "the unsaved screen could not be saved: " + rescue.error;
}

}  // namespace tg
