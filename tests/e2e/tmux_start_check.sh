#!/usr/bin/env bash
# The tmux helpers of the end-to-end tests (tmux_lib.sh) when tmux's server
# exits as it starts: once, and the start is tried again and the session
# comes, the server's log shown; every time, and the test fails saying that
# tmux, not the program, is at fault, the log kept. A configuration that
# kills the server while it starts plays the server that exits.
#
# Usage: tmux_start_check.sh
set -euo pipefail

program=/bin/sh # tmux_lib.sh wants a program; this check runs none
# shellcheck source=tests/e2e/tmux_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/tmux_lib.sh"
# The kept logs land in the current directory: here, not beside the suite's.
mkdir "$work/here"
cd "$work/here"
cp "$work/tmux.conf" "$work/plain.conf"

# Killed at its first start only.
cat "$work/plain.conf" - >"$work/tmux.conf" <<EOF
if-shell "mkdir '$work/killed-once'" "run-shell 'kill -9 #{pid}'"
EOF
said=$( (start_session sleep 600 && tmux_ has-session -t tg && echo "a session") 2>&1) ||
  fail "no session after a second start: $said"
[[ $said == *"a session" ]] || fail "no session after a second start: $said"
[[ $said == *"tmux's server exited at start"*"attempt 1 of 3; not a fault of the program"* ]] ||
  fail "the first start was reported as: $said"
[[ $said == *"kill -9"* ]] || fail "the server's log was not shown: $said"
[[ $said != *"attempt 2 of"* ]] || fail "more than one start failed: $said"

# Killed at every start: a bounded number of tries, and the fault named.
cat "$work/plain.conf" - >"$work/tmux.conf" <<EOF
run-shell 'kill -9 #{pid}'
EOF
if said=$( (start_session sleep 600) 2>&1); then
  fail "a session was reported started although every server was killed"
fi
[[ $said == *"attempt 3 of 3"* && $said != *"attempt 4 of"* ]] ||
  fail "not three tries: $said"
[[ $said == *"FAIL: tmux's server exited at start 3 times: a fault of tmux or of this machine, not of the program"* ]] ||
  fail "the failure does not say whose fault it is: $said"
kept=$(compgen -G "$script_name-tmux-server-*.log" | head -1)
[[ -n $kept ]] && grep -q "kill -9" "$kept" || fail "no server log was kept: $(ls)"

echo "$script_name: ok"
