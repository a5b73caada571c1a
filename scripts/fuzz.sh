#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs one of them for as long as you
# like, keeping what it finds in build-fuzz/corpus/TARGET.
# Usage: scripts/fuzz.sh TARGET [SECONDS]     (TARGET: decoder, editor, ...)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target=${1:?usage: scripts/fuzz.sh TARGET [SECONDS]}
seconds=${2:-600}
"$here/scripts/ensure-packages.sh" clang libclang-rt-14-dev cmake make pkg-config libicu-dev
cmake -S "$here" -B "$here/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTG_FUZZ=ON -DTG_BUILD_TESTS=OFF -DTG_WERROR=ON >/dev/null
cmake --build "$here/build-fuzz" --target "${target}_fuzz" -j"$(nproc)"
corpus="$here/build-fuzz/corpus/$target"
mkdir -p "$corpus"
cd "$corpus/.."
exec "$here/build-fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" -max_len=4096 \
  -print_final_stats=1 "$corpus" "$here/tests/fuzz/corpus/$target"
