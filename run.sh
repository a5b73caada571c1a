#!/usr/bin/env bash
# Builds Tessellographer when needed and starts it: ./run.sh [M|C] [FILE]
# Says so on one line before a build that has work to do; an up-to-date
# program starts without a word.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/ensure-packages.sh" cmake g++ make pkg-config libansilove-dev libicu-dev
build="$here/build"
program="$build/tessellographer"
log="$build/build.log"
mkdir -p "$build"
# Out of date: no program yet, or a source or build file newer than it.
if [[ ! -x $program ]] ||
  [[ -n $(find "$here/src" "$here/CMakeLists.txt" "$here/cmake" -newer "$program" -print -quit) ]]; then
  echo "building tessellographer (log: build/build.log) ..." >&2
fi
if ! { cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTG_BUILD_TESTS=OFF &&
       cmake --build "$build" --target tessellographer -j"$(nproc)"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "run.sh: the build failed (log: $log)" >&2
  exit 1
fi
exec "$program" "$@"
