#!/usr/bin/env bash
# Mutation testing: plants each small fault listed in scripts/mutations.txt
# into the source, one at a time, builds the tests and runs the CTest tests
# that should notice it. A fault that every one of those tests passes
# "survives": either a test is missing or the fault changes nothing anyone
# can see. The source file is put back after each fault, also when the run
# is interrupted (Ctrl+C) or fails.
#
# Usage: scripts/mutate.sh [FILTER]
#   FILTER  an extended regular expression; only the list entries whose line
#           matches it are planted (for example "KeyTrap" or "ScreenFile.cpp")
# Environment:
#   MUTATE_BUILD_DIR  the build to use, made if missing (default build-mutate:
#                     the test build with sanitizers, benchmarks left out)
#   MUTATE_JOBS       parallel build and test jobs (default 2)
#
# Each entry of the list is one line of four fields split by " @@ ":
#   FILE @@ TEXT @@ REPLACEMENT @@ CTEST_REGEX
# TEXT is taken literally and must occur exactly once in FILE; written as
# "re:PATTERN" it is a Perl regular expression that must match exactly once.
# REPLACEMENT is literal and may be empty (the text is deleted). Lines that
# are empty or start with # are comments.
#
# Prints one line per fault (killed, SURVIVED, or did not build) and ends
# with the count of killed faults and the list of survivors. Exits 0 when
# every fault that built was killed, 1 otherwise, 2 on a broken list or a
# failing unmutated build.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
list=scripts/mutations.txt
filter=${1:-}
build=${MUTATE_BUILD_DIR:-build-mutate}
jobs=${MUTATE_JOBS:-2}

scratch=$(mktemp -d)
mutated=""  # the file that holds a planted fault right now
restore() {
  if [[ -n $mutated ]]; then
    cp "$scratch/original" "$mutated"
    mutated=""
  fi
}
trap 'restore; rm -rf "$scratch"' EXIT
trap 'echo; echo "interrupted: source restored" >&2; exit 130' INT
trap 'exit 143' TERM

# Plants the fault into FILE in place; fails when TEXT does not occur exactly once.
plant() {
  TEXT=$2 REPLACEMENT=$3 perl -0777 -i -pe '
    my $text = $ENV{TEXT};
    my $pattern = $text =~ s/^re://r;
    my $re = $text =~ /^re:/ ? qr/$pattern/m : qr/\Q$text\E/;
    my $count = () = /$re/g;
    die "found $count times, not once\n" if $count != 1;
    s/$re/$ENV{REPLACEMENT}/;
  ' "$1"
}

# Reads the list into parallel arrays.
files=() texts=() replacements=() regexes=() lines=()
number=0
while IFS= read -r line || [[ -n $line ]]; do
  number=$((number + 1))
  [[ -z ${line// /} || $line == \#* ]] && continue
  [[ -n $filter ]] && ! grep -Eq -- "$filter" <<<"$line" && continue
  rest=$line
  file=${rest%% @@ *} rest=${rest#* @@ }
  text=${rest%% @@ *} rest=${rest#* @@ }
  replacement=${rest%% @@ *} regex=${rest#* @@ }
  if [[ $rest == "$line" || -z $text || -z $regex || $regex == *" @@ "* || ! -f $file ]]; then
    echo "$list:$number: not FILE @@ TEXT @@ REPLACEMENT @@ CTEST_REGEX" >&2
    exit 2
  fi
  files+=("$file") texts+=("$text") replacements+=("$replacement") regexes+=("$regex")
  lines+=("$number")
done <"$list"
total=${#files[@]}
if ((total == 0)); then
  echo "no entry of $list matches '$filter'" >&2
  exit 2
fi

# Every fault must apply to the source as it is, before any time is spent.
for i in "${!files[@]}"; do
  cp "${files[$i]}" "$scratch/check"
  if ! err=$(plant "$scratch/check" "${texts[$i]}" "${replacements[$i]}" 2>&1); then
    echo "$list:${lines[$i]}: ${files[$i]}: '${texts[$i]}' $err" >&2
    exit 2
  fi
done

if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTG_SANITIZE=ON >/dev/null
fi
# Warnings are errors here, as in ./test.sh.
cmake -S . -B "$build" -DTG_WERROR=ON >/dev/null
build() { cmake --build "$build" -j"$jobs" >"$scratch/build.log" 2>&1; }
run_tests() {
  (cd "$build" && ctest -R "$1" -j"$jobs" --stop-on-failure >"$scratch/test.log" 2>&1)
}

echo "unmutated: building and running the tests of every entry"
union=$(printf '(%s)|' "${regexes[@]}")
if ! build; then
  cat "$scratch/build.log" >&2
  echo "the unmutated source does not build" >&2
  exit 2
fi
for i in "${!files[@]}"; do
  if (cd "$build" && ctest -N -R "${regexes[$i]}" | grep -q 'Total Tests: 0'); then
    echo "$list:${lines[$i]}: no test matches '${regexes[$i]}'" >&2
    exit 2
  fi
done
if ! run_tests "${union%|}"; then
  grep -E 'Failed|\*\*\*' "$scratch/test.log" >&2 || true
  echo "tests fail without any fault planted" >&2
  exit 2
fi

killed=0 stillborn=0 survivors=()
for i in "${!files[@]}"; do
  file=${files[$i]} label="$list:${lines[$i]} ${files[$i]}"
  cp "$file" "$scratch/original"
  mutated=$file
  plant "$file" "${texts[$i]}" "${replacements[$i]}"
  if ! build; then
    result="did not build"
    stillborn=$((stillborn + 1))
  elif run_tests "${regexes[$i]}"; then
    result="SURVIVED"
    survivors+=("$label: '${texts[$i]}' -> '${replacements[$i]}'")
  else
    # The first test that failed, from the list at the end of CTest's output.
    first=$(sed -nE 's/^[[:space:]]+[0-9]+ - (.*) \([A-Za-z ]+\)$/\1/p' "$scratch/test.log" | head -1)
    result="killed by ${first:-a test}"
    killed=$((killed + 1))
  fi
  restore
  printf '%3d/%d %s: %s\n' "$((i + 1))" "$total" "$label" "$result"
done

built=$((total - stillborn))
echo
note=""
((stillborn > 0)) && note=" ($stillborn more did not build)"
echo "killed $killed of $built faults$note"
if ((${#survivors[@]} > 0)); then
  echo "survivors:"
  printf '  %s\n' "${survivors[@]}"
  exit 1
fi
