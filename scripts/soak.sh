#!/usr/bin/env bash
# soak.sh N [CTEST-ARGUMENTS...]: runs the CTest suite of build-test N times
# on a machine made busy on purpose, and lists each test that failed in any
# run and how often. Meanwhile a busy loop runs on every core (two at
# least), a second X server shows an xterm, and a second tmux server runs a
# session that keeps drawing: what a developer's machine has while a build
# runs. A test that fails here now and then will fail a submission some day.
#
# It builds first, as ./test.sh does. Each run's output is kept in
# build-test/soak/run-I.log. Exits 1 when any test failed in any run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
runs=${1:?usage: scripts/soak.sh N [CTEST-ARGUMENTS...]}
shift
[[ $runs =~ ^[1-9][0-9]*$ ]] || {
  echo "soak.sh: N must be a positive number of runs, not '$runs'" >&2
  exit 2
}

./test.sh packages
jobs=$(nproc)
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DTG_SANITIZE=ON -DTG_BUILD_BENCH=ON -DTG_WERROR=ON >/dev/null
cmake --build build-test -j"$jobs" >/dev/null

work=$(mktemp -d)
logs="$here/build-test/soak"
rm -rf "$logs"
mkdir -p "$logs"
busy=()
tmux_name="tg-soak-$$"
tmux_socket=""
fail() {
  echo "soak.sh: $*" >&2
  if declare -F x11_show >/dev/null; then x11_show; fi
  exit 2
}
cleanup() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [[ -n $tmux_socket ]]; then
    tmux -S "$tmux_socket" kill-server 2>/dev/null || true
    rm -f "$tmux_socket" # tmux leaves it
  fi
  if declare -F x11_cleanup >/dev/null; then x11_cleanup; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The load. The busy loops are subshells: killing one ends it.
for ((core = 0; core < (jobs > 2 ? jobs : 2); core++)); do
  (while :; do :; done) &
  busy+=($!)
done
# shellcheck source=tests/e2e/x11_lib.sh
source "$here/tests/e2e/x11_lib.sh"
# DISPLAY stays set for the suite, as on a desktop: the tests must use their own.
x11_start_server || fail "no X server could be started: $x11_why"
x11_client xterm env HOME="$work" xterm -e top -d 0.2
xterm_pid=$x11_pid
x11_wait_window xterm "$xterm_pid"
# A tmux server on a socket of its own name, in the directory where a
# user's own tmux keeps its sockets.
tmux -L "$tmux_name" -f /dev/null new-session -d -s soak -x 120 -y 40 "top -d 0.2"
tmux_socket=$(tmux -L "$tmux_name" display -p '#{socket_path}')
echo "soak.sh: $runs run(s) of the suite beside ${#busy[@]} busy loops, an xterm on" \
  "X display $DISPLAY and a tmux server ($tmux_name) with a session"

declare -A failures=()
for ((run = 1; run <= runs; run++)); do
  rm -f build-test/Testing/Temporary/LastTestsFailed.log
  started=$SECONDS
  status=0
  (cd build-test && ctest --output-on-failure -j"$jobs" "$@") >"$logs/run-$run.log" 2>&1 || status=$?
  failed=()
  if [[ -f build-test/Testing/Temporary/LastTestsFailed.log ]]; then
    while IFS=: read -r _ name; do failed+=("$name"); done \
      <build-test/Testing/Temporary/LastTestsFailed.log
  fi
  # A run that fails without naming a test (a test lost, ctest itself) counts too.
  ((status == 0 || ${#failed[@]} > 0)) || failed=("(ctest: status $status)")
  for name in "${failed[@]}"; do failures[$name]=$((${failures[$name]:-0} + 1)); done
  echo "soak.sh: run $run of $runs: ${#failed[@]} failed in $((SECONDS - started)) s" \
    "(log: build-test/soak/run-$run.log)"
  # The load must have lasted the run, or the run proved less than it says.
  for pid in "${busy[@]}"; do x11_running "$pid" || fail "a busy loop ended during run $run"; done
  if ! x11_running "$x11_server" || ! x11_running "$xterm_pid"; then
    fail "the second X server or its xterm ended during run $run"
  fi
  tmux -L "$tmux_name" has-session -t soak 2>/dev/null || fail "the second tmux server ended during run $run"
done

if ((${#failures[@]} == 0)); then
  echo "soak.sh: 0 failures in $runs run(s)"
  exit 0
fi
echo "soak.sh: tests that failed (runs out of $runs):"
for name in "${!failures[@]}"; do printf '  %3d  %s\n' "${failures[$name]}" "$name"; done | sort -rn
exit 1
