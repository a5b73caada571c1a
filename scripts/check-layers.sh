#!/usr/bin/env bash
# Checks that every include in src/ points down the layers, or stays in its
# own folder:
#   screenkit < terminal < core < help < files < draw, specialbox, export
#   < editor < app
# Tools of the same floor (draw, specialbox, export) do not include each
# other. Prints each include that points up or sideways and fails if any does.
set -euo pipefail
src="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src}"

declare -A floor=(
  [screenkit]=0 [terminal]=1 [core]=2 [help]=3 [files]=4
  [draw]=5 [specialbox]=5 [export]=5 [editor]=6 [app]=7
)

bad=0
while IFS= read -r file; do
  from=${file#"$src"/}
  from=${from%%/*}
  if [[ -z ${floor[$from]+set} ]]; then
    echo "$file: folder '$from' has no floor in this check" >&2
    bad=1
    continue
  fi
  while IFS= read -r line; do
    to=${line#*\"}
    to=${to%%/*}
    [[ $to == "$from" ]] && continue
    if [[ -z ${floor[$to]+set} ]] || ((floor[$to] >= floor[$from])); then
      echo "$file: $line points from $from up or across to $to" >&2
      bad=1
    fi
  done < <(grep -E '^#include "[^"]+/' "$file" || true)
done < <(find "$src" -name '*.cpp' -o -name '*.h' | sort)

if ((bad)); then
  exit 1
fi
echo "every include points down"
