#!/usr/bin/env bash
# Runs a fuzz target over its seed corpus and then for a fixed number of
# generated inputs, with new inputs kept in a scratch folder.
# Usage: run_fuzz_target.sh TARGET SEED_DIR RUNS [extra libFuzzer flags...]
set -euo pipefail
target=$(realpath "$1") seeds=$(realpath "$2") runs=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"  # whatever the target writes lands here
mkdir corpus
"$target" -runs="$runs" -seed=1 -max_len=4096 -timeout=10 -print_final_stats=1 "$@" \
  "$scratch/corpus" "$seeds"
