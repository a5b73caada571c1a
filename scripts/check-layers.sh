#!/usr/bin/env bash
# Checks that every include in src/ points to the file's own folder or to a
# layer it stands on, as the table of cmake/Layers.cmake says (the build
# enforces the same table; this check names every offending line at once and
# needs no build). Prints each include that points up or across and fails if
# any does.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
src="${1:-$root/src}"
table="$root/cmake/Layers.cmake"

# allowed[LAYER]=" LAYER and every layer it stands on "
declare -A allowed
while read -r name rest; do
  allowed[$name]=" $name ${rest#ON } "
done < <(sed -nE 's/^tg_add_layer\(([a-z]+) *(ON [a-z ]+)?\)$/\1 \2/p' "$table")
app_line=$(sed -nE 's/^set\(TG_APP_LAYERS ([a-z ]+)\)$/\1/p' "$table")
allowed[app]=" app $app_line "
((${#allowed[@]} > 2)) || { echo "no layers read from $table" >&2; exit 1; }

bad=0
while IFS= read -r file; do
  from=${file#"$src"/}
  from=${from%%/*}
  if [[ -z ${allowed[$from]+set} ]]; then
    echo "$file: folder '$from' is not a layer of $table" >&2
    bad=1
    continue
  fi
  while IFS= read -r line; do
    to=${line#*\"}
    to=${to%%/*}
    if [[ ${allowed[$from]} != *" $to "* ]]; then
      echo "$file: $line points from $from up or across to $to" >&2
      bad=1
    fi
  done < <(grep -E '^#include "[^"]+/' "$file" || true)
done < <(find "$src" -name '*.cpp' -o -name '*.h' | sort)

if ((bad)); then
  exit 1
fi
echo "every include points down"
