#!/usr/bin/env bash
# Builds Tessellographer when needed and starts it: ./run.sh [M|C] [FILE]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/ensure-packages.sh" cmake g++ make libansilove-dev
log="$here/build/build.log"
mkdir -p "$here/build"
if ! { cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release -DTG_BUILD_TESTS=OFF &&
       cmake --build "$here/build" --target tessellographer -j"$(nproc)"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "run.sh: the build failed (log: $log)" >&2
  exit 1
fi
exec "$here/build/tessellographer" "$@"
