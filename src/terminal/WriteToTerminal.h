#pragma once

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace tg {

// Writes all of `bytes` to the terminal `fd`: goes on after an interruption
// and waits while the terminal takes no more. `afterEachTry` runs after every
// write, so that a caller may stop for a signal noted meanwhile. False once
// the terminal refuses the bytes (it has gone away).
template <typename AfterEachTry>
bool WriteToTerminal(int fd, std::string_view bytes, AfterEachTry afterEachTry) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EAGAIN) {
      pollfd output{fd, POLLOUT, 0};
      ::poll(&output, 1, -1);
    } else if (n == 0 || errno != EINTR) {
      return false;
    }
    afterEachTry();
  }
  return true;
}

inline bool WriteToTerminal(int fd, std::string_view bytes) {
  return WriteToTerminal(fd, bytes, [] {});
}

}  // namespace tg
