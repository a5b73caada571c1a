#!/usr/bin/env bash
# A user's release build on a machine without libansilove-dev: configured
# with the folder of ansilove.h hidden from CMake, it says which package
# would bring the PNG export, builds without -Werror, and gives a program
# that links no image library, converts text as usual, and answers
# --export png with "this build has no PNG support" and status 1. Builds in
# WORK_DIR, which later runs reuse.
#
# Usage: without_png.sh SOURCE_DIR WORK_DIR CXX_COMPILER GENERATOR
set -uo pipefail
usage="usage: without_png.sh SOURCE_DIR WORK_DIR CXX_COMPILER GENERATOR"
source_dir=${1:?$usage}
work_dir=${2:?$usage}
cxx=${3:?$usage}
generator=${4:?$usage}
failures=0
fail() {
  echo "without_png.sh: FAIL: $*" >&2
  failures=$((failures + 1))
}
die() {
  echo "without_png.sh: FAIL: $*" >&2
  exit 1
}
header=$(echo '#include <ansilove.h>' | "$cxx" -xc++ -E -M - 2>/dev/null | grep -o '[^ ]*/ansilove\.h')
[[ -n $header ]] || die "ansilove.h is not installed here, so hiding it proves nothing (./test.sh installs libansilove-dev)"

build=$work_dir/build
mkdir -p "$build"
log=$work_dir/configure.log
# -U: the header is looked for afresh on every run.
cmake -S "$source_dir" -B "$build" -G "$generator" -DCMAKE_BUILD_TYPE=Release -DTG_BUILD_TESTS=OFF \
  -DCMAKE_CXX_COMPILER="$cxx" -UANSILOVE_INCLUDE_DIR -DCMAKE_IGNORE_PATH="$(dirname "$header")" \
  >"$log" 2>&1 || { tail -n 40 "$log" >&2; die "the configure failed (log: $log)"; }
grep -q 'install the Debian package libansilove-dev' "$log" ||
  fail "the configure does not name libansilove-dev:"$'\n'"$(cat "$log")"
cmake --build "$build" --target tessellographer -j2 >"$work_dir/build.log" 2>&1 ||
  { tail -n 40 "$work_dir/build.log" >&2; die "the build failed (log: $work_dir/build.log)"; }
grep -q -- '-Werror' "$build/compile_commands.json" && fail "a plain release build uses -Werror"

program=$build/tessellographer
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
grep -E 'ansilove|libgd' <<<"$needed" && fail "the program links an image library"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'Hello\n' >"$scratch/screen.txt"
"$program" --export png "$scratch/screen.txt" "$scratch/picture.png" >"$scratch/out" 2>&1
status=$?
((status == 1)) || fail "--export png ended with status $status"
[[ $(cat "$scratch/out") == "tessellographer: --export png: this build has no PNG support"* ]] ||
  fail "--export png said: $(cat "$scratch/out")"
[[ ! -e $scratch/picture.png ]] || fail "a picture was written"
"$program" --export utf8 "$scratch/screen.txt" "$scratch/text.txt" || fail "--export utf8 failed"
[[ $(head -n 1 "$scratch/text.txt") == "Hello"* ]] || fail "the UTF-8 export is wrong"

((failures == 0)) || exit 1
echo "without_png.sh: ok"
