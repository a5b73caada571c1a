#pragma once

#include <climits>
#include <cstddef>
#include <string>
#include <string_view>

namespace tg {

// Where a rescue file may go, tried in this order: the current directory;
// the user's state directory ($XDG_STATE_HOME/tessellographer, by default
// ~/.local/state/tessellographer, made when missing; a relative setting is
// ignored); and a directory of this process's own made in $TMPDIR (or /tmp),
// since a shared directory is no place for a fixed name. Found in advance,
// so that a signal handler can walk them without looking anything up.
struct RescuePlaces {
  std::string current;    // absolute
  std::string state;      // empty when there is no home directory
  std::string temporary;  // where the directory of its own is made
};
RescuePlaces FindRescuePlaces();

// A path built in a fixed buffer: what a signal handler can make.
// Async-signal-safe, as is everything below.
class FixedPath {
 public:
  FixedPath() = default;
  explicit FixedPath(std::string_view text) { Append(text); }
  FixedPath& Append(std::string_view text);
  FixedPath& AppendNumber(unsigned long number);
  // False when something appended did not fit (the path is then unusable).
  bool fits() const { return fits_; }
  const char* c_str() const { return text_; }
  std::string_view view() const { return {text_, length_}; }

 private:
  char text_[PATH_MAX] = {};
  std::size_t length_ = 0;
  bool fits_ = true;
};

// The rescue file names: RESCUE.SCR, then RESCUE1.SCR to RESCUE99.SCR, all
// short enough for the editor to load.
inline constexpr int kRescueNames = 100;
// `dir`/name number `number` (0 to 99).
FixedPath RescuePath(std::string_view dir, int number);

// Makes `dir` and the directories above it that are missing, for this user
// alone (0700): 0, or the error of the first that could not be made.
int MakeDirectories(const char* dir);

// Makes a new directory for this user alone (0700) in `parent`, named
// tessellographer-PID-N, never one that was there: 0 with its path in `made`,
// or the error.
int MakeOwnDirectory(std::string_view parent, FixedPath& made);

// The text of error `error`, never translated and never allocated.
const char* ErrorText(int error);

}  // namespace tg
