#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace tg::test {

// Takes away the right to write into the current directory (unless
// `writableDir`), and to read or write files that others may not, while it
// lives. The superuser has those rights whatever the permission bits say, so
// a test run as the superuser becomes an ordinary user meanwhile.
class Unprivileged {
 public:
  explicit Unprivileged(const std::filesystem::path& dir, bool writableDir = false) : dir_(dir) {
    using perms = std::filesystem::perms;
    std::filesystem::permissions(dir_, writableDir ? perms::all
                                                   : perms::owner_read | perms::owner_exec |
                                                         perms::group_read | perms::group_exec |
                                                         perms::others_read | perms::others_exec);
    if (::geteuid() == 0 && ::seteuid(65534) != 0) std::abort();
  }
  ~Unprivileged() {
    if (::getuid() == 0 && ::seteuid(0) != 0) std::abort();
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
  }
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;

 private:
  std::filesystem::path dir_;
};

}  // namespace tg::test
