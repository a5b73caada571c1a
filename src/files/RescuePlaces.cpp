/*
 * Finds the rescue directories ahead of time from the environment and the password database, then
 * builds paths and directories from them using fixed buffers only. FindRescuePlaces has to run
 * before any signal arrives. After that, FixedPath, RescuePath, MakeDirectories, MakeOwnDirectory
 * and ErrorText need only those values, the fixed buffer, mkdir, getpid and errno.
 */
#include "files/RescuePlaces.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "files/CurrentDirectory.h"

namespace tg {
namespace {

std::string HomeDirectory() {
  // HOME counts only when it is absolute; otherwise the password entry of the real user id is
  // used.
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

std::string TemporaryDirectory() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
}

}  // namespace

RescuePlaces FindRescuePlaces() {
  return {CurrentDirectory(), StateDirectory(), TemporaryDirectory()};
}

FixedPath& FixedPath::Append(std::string_view text) {
  // The >= keeps a byte for the terminating NUL. Once an append fails, every later one is skipped
  // too, so a cut-off path never reads as whole.
  if (!fits_ || text.size() >= sizeof text_ - length_) {
    fits_ = false;
    return *this;
  }
  std::memcpy(text_ + length_, text.data(), text.size());
  length_ += text.size();
  text_[length_] = '\0';
  return *this;
}

FixedPath& FixedPath::AppendNumber(unsigned long number) {
  char digits[24];
  std::size_t count = 0;
  do {
    // Digits fill the buffer from its end: 305 puts '5', '0' and '3' at 23, 22 and 21, with count
    // 3. The do-while makes 0 give "0".
    digits[sizeof digits - ++count] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number != 0);
  return Append(std::string_view(digits + sizeof digits - count, count));
}

FixedPath RescuePath(std::string_view dir, int number) {
  FixedPath path(dir);
  path.Append("/RESCUE");
  // 0 gives RESCUE.SCR and 7 gives RESCUE7.SCR.
  if (number > 0) path.AppendNumber(static_cast<unsigned long>(number));
  path.Append(".SCR");
  return path;
}

int MakeDirectories(const char* dir) {
  FixedPath prefix;
  for (const char* at = dir;; ++at) {
    // For "/a/b" this makes "/a", then "/a/b". Skipping position 0 keeps an absolute path from
    // making "". EEXIST at any level is accepted.
    if ((*at == '/' || *at == '\0') && at != dir) {
      prefix = FixedPath(std::string_view(dir, static_cast<std::size_t>(at - dir)));
      if (!prefix.fits()) return ENAMETOOLONG;
      if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    }
    if (*at == '\0') return 0;
  }
}

int MakeOwnDirectory(std::string_view parent, FixedPath& made) {
  constexpr int kTries = 100;
  for (int number = 0; number < kTries; ++number) {
    made = FixedPath(parent);
    made.Append("/tessellographer-").AppendNumber(static_cast<unsigned long>(::getpid()));
    made.Append("-").AppendNumber(static_cast<unsigned long>(number));
    if (!made.fits()) return ENAMETOOLONG;
    if (::mkdir(made.c_str(), 0700) == 0) return 0;
    // Any other error ends the search at once. Only EEXIST moves on to the next number.
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

const char* ErrorText(int error) {
  const char* text = ::strerrordesc_np(error);
  return text != nullptr ? text : "Unknown error";
}

}  // namespace tg
