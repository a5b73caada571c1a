#!/usr/bin/env bash
# `cmake --install` with DESTDIR and a prefix writes exactly the program, the
# manual page, the README, the licence and the bash completion, under
# DESTDIR/PREFIX, with the usual permissions, and nothing anywhere else.
# `cmake -P BUILD/uninstall.cmake` with the same DESTDIR takes all of it away
# again, with every folder the install made, but no folder that was there
# before or that holds something else.
#
# Usage: install_tree.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
# A umask that lets the group write shows directories made without explicit
# permissions.
umask 002
source_dir=${1:?usage: install_tree.sh SOURCE_DIR BUILD_DIR}
build_dir=${2:?usage: install_tree.sh SOURCE_DIR BUILD_DIR}
fail() {
  echo "install_tree.sh: FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tg_install.XXXXXX") || fail "no scratch directory"
trap 'rm -rf "$scratch"' EXIT
# A prefix that exists nowhere, so that a rule ignoring DESTDIR shows.
prefix=/nonexistent-tessellographer-prefix-$$
destdir=$scratch/root

DESTDIR=$destdir cmake --install "$build_dir" --prefix "$prefix" >"$scratch/log" 2>&1 ||
  { cat "$scratch/log" >&2; fail "cmake --install failed"; }
if [[ -e $prefix ]]; then
  rm -rf "$prefix"
  fail "something was written to $prefix itself, outside DESTDIR"
fi

# Every entry under DESTDIR: its type, its permission bits and its path.
actual=$(cd "$destdir" && find . -mindepth 1 -printf '%y %m %p\n' | sort)
expected=$(sort <<LIST
d 755 .${prefix%/*}
d 755 .$prefix
d 755 .$prefix/bin
f 755 .$prefix/bin/tessellographer
d 755 .$prefix/share
d 755 .$prefix/share/bash-completion
d 755 .$prefix/share/bash-completion/completions
f 644 .$prefix/share/bash-completion/completions/tessellographer
d 755 .$prefix/share/doc
d 755 .$prefix/share/doc/tessellographer
f 644 .$prefix/share/doc/tessellographer/LICENSE
f 644 .$prefix/share/doc/tessellographer/README.md
d 755 .$prefix/share/man
d 755 .$prefix/share/man/man1
f 644 .$prefix/share/man/man1/tessellographer.1
LIST
)
# The first line names the root "/" only when the prefix is one level deep.
expected=$(grep -v '^d 755 \.$' <<<"$expected")
if [[ $actual != "$expected" ]]; then
  diff <(echo "$expected") <(echo "$actual") >&2
  fail "the installed tree differs from the expected one (- expected, + installed)"
fi

# The files are the project's own, not stale or generated copies.
root=$destdir$prefix
cmp -s "$root/share/man/man1/tessellographer.1" "$source_dir/doc/tessellographer.1" ||
  fail "the installed manual page is not doc/tessellographer.1"
cmp -s "$root/share/bash-completion/completions/tessellographer" \
  "$source_dir/doc/tessellographer.bash-completion" ||
  fail "the installed completion is not doc/tessellographer.bash-completion"
cmp -s "$root/share/doc/tessellographer/README.md" "$source_dir/README.md" ||
  fail "the installed README is not README.md"
cmp -s "$root/share/doc/tessellographer/LICENSE" "$source_dir/LICENSE" ||
  fail "the installed licence is not LICENSE"
out=$("$root/bin/tessellographer" --version </dev/null) || fail "the installed program does not run"
[[ $out =~ ^tessellographer\ [0-9] ]] || fail "the installed program printed '$out'"

uninstall() {
  DESTDIR=$destdir cmake -P "$build_dir/uninstall.cmake" >"$scratch/log" 2>&1 ||
    { cat "$scratch/log" >&2; fail "uninstall.cmake failed"; }
}
tree() { (cd "$destdir" && find . -mindepth 1 -printf '%y %p\n' | sort); }

# Everything went into folders the install made: nothing is left.
uninstall
left=$(tree)
[[ -z $left ]] || fail "uninstalling left behind:"$'\n'"$left"

# A folder that was there before stays, even empty; one that holds another
# program's file stays with it.
mkdir -p "$destdir$prefix/bin"
DESTDIR=$destdir cmake --install "$build_dir" --prefix "$prefix" >"$scratch/log" 2>&1 ||
  { cat "$scratch/log" >&2; fail "cmake --install failed"; }
touch "$destdir$prefix/share/man/man1/other.1"
uninstall
expected=$(sort <<LIST
d .${prefix%/*}
d .$prefix
d .$prefix/bin
d .$prefix/share
d .$prefix/share/man
d .$prefix/share/man/man1
f .$prefix/share/man/man1/other.1
LIST
)
expected=$(grep -v '^d \.$' <<<"$expected")
left=$(tree)
[[ $left == "$expected" ]] ||
  fail "uninstalling left (+) other than expected (-):"$'\n'"$(diff <(echo "$expected") <(echo "$left"))"
echo "install_tree.sh: ok"
