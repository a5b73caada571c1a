#!/usr/bin/env bash
# Installs what the tests need, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test through CTest: the unit and
# headless editor tests, the renderer and the program against libvterm, the
# tmux end-to-end tests, the program in a real xterm under Xvfb, the same
# battery of keys in each terminal Debian ships (xterm, rxvt-unicode, st,
# mlterm, lxterminal, kitty, alacritty, tmux and screen), the install
# rules, the manual page, the bash completion and the Debian package
# (installed and removed again through dpkg when run as root), and each fuzz
# target for a short, fixed number of inputs. `./test.sh packages` only
# installs what the tests need (scripts/soak.sh uses it).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
scripts/ensure-packages.sh cmake g++ make pkg-config libgtest-dev libvterm-dev \
  libbenchmark-dev tmux ncurses-bin ncurses-term kitty-terminfo bwbasic ansilove \
  libansilove-dev libpng-dev libicu-dev clang libclang-rt-14-dev clang-format acl attr mandoc man-db lintian \
  dpkg-dev bash-completion xterm xvfb xdotool xsel x11-apps x11-utils x11-xserver-utils imagemagick \
  rxvt-unicode stterm mlterm lxterminal kitty alacritty screen libgl1-mesa-dri fonts-dejavu-core
[[ ${1:-} == packages ]] && exit 0
jobs=$(nproc)

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DTG_SANITIZE=ON -DTG_BUILD_BENCH=ON -DTG_WERROR=ON
cmake --build build-test -j"$jobs"
(cd build-test && ctest --output-on-failure -j"$jobs")

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTG_FUZZ=ON -DTG_BUILD_TESTS=OFF -DTG_WERROR=ON
cmake --build build-fuzz -j"$jobs"
(cd build-fuzz && ctest --output-on-failure -j"$jobs")
