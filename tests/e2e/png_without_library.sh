#!/usr/bin/env bash
# --export png where libansilove cannot be loaded: one line that names the
# Debian package to install, status 1, no picture, and the other
# conversions as before. The library is hidden in a mount namespace of the
# test's own (an empty file over it), so this needs root; skipped (77)
# where no namespace can be made. A library that is not there at all is
# covered by the unit tests (PngLoading).
#
# Usage: png_without_library.sh PATH/TO/tessellographer
set -uo pipefail
program=$(realpath "${1:?usage: png_without_library.sh PATH/TO/tessellographer}")
fail() {
  echo "png_without_library.sh: FAIL: $*" >&2
  exit 1
}
library=$(ldconfig -p | awk '$1 == "libansilove.so.1" { print $NF; exit }')
[[ -n $library ]] || fail "libansilove.so.1 is not installed (./test.sh installs libansilove-dev)"
library=$(realpath "$library")
if ! unshare --mount --propagation private true 2>/dev/null; then
  echo "png_without_library.sh: skipped: cannot make a mount namespace (not root?)"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
printf 'Hello\r\n' >screen.txt  # a screen file's line end
: >empty

# The program's output with the library hidden, then "status N".
hidden() {
  unshare --mount --propagation private sh -c \
    'mount --bind "$1" "$2" || exit 99; shift 2; "$@"; echo "status $?"' \
    sh "$scratch/empty" "$library" "$program" "$@" 2>&1
}

out=$(hidden --export png screen.txt picture.png)
[[ $out == *"status 1" ]] || fail "--export png without the library: $out"
# Said before the screen is read, not as a failure of the output file.
[[ $out == "tessellographer: --export png: libansilove cannot be loaded ("* ]] ||
  fail "the message does not start as expected: $out"
[[ $out == *"install the Debian package libansilove1"* ]] || fail "no package named: $out"
(($(grep -c . <<<"$out") == 2)) || fail "more than one line of message: $out"
[[ ! -e picture.png ]] || fail "a picture was written without the library"

out=$(hidden --export utf8 screen.txt text.txt)
[[ $out == "status 0" ]] || fail "--export utf8 without the library: $out"
[[ $(head -n 1 text.txt) == "Hello"* ]] || fail "the UTF-8 export is wrong: $(head -n 1 text.txt)"

# And where the library is there, the same picture is drawn.
"$program" --export png screen.txt picture.png || fail "--export png with the library failed"
[[ $(od -An -c -j1 -N3 picture.png | tr -d ' ') == PNG ]] || fail "no PNG written"
echo "png_without_library.sh: ok"
