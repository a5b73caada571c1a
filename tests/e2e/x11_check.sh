#!/usr/bin/env bash
# The X helpers of the end-to-end tests (x11_lib.sh) beside another X server
# and other clients: the window found is the one of the client started, a
# client that ends before its window is reported at once with what it said,
# and the server is still the same server after its last client has left.
#
# Exits 77 (skipped) when no X server can be started.
#
# Usage: x11_check.sh
set -euo pipefail

script_name=$(basename "$0")
fail() {
  echo "$script_name: FAIL: $*" >&2
  if declare -F x11_show >/dev/null; then x11_show; fi
  exit 1
}
for tool in Xvfb xterm xdotool xprop; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

work=$(mktemp -d)
other_server="" other_xterm=""
cleanup() {
  if declare -F x11_cleanup >/dev/null; then x11_cleanup; fi
  for pid in $other_xterm $other_server; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=tests/e2e/x11_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/x11_lib.sh"

# Another X server with an xterm on it, as another test or another user has.
: >"$work/other.display" # there before the server writes to it, for the wait
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/other.display" 2>/dev/null &
other_server=$!
other_display_known() { (($(wc -l <"$work/other.display") >= 1)) || ! x11_running "$other_server"; }
wait_for "the other X server's display number" other_display_known
if ! x11_running "$other_server"; then
  echo "$script_name: SKIPPED: no X server could be started"
  exit 77
fi
DISPLAY=":$(head -1 "$work/other.display")" HOME=$work xterm -e sleep 600 2>/dev/null &
other_xterm=$!

if ! x11_start_server 640x480x24; then
  echo "$script_name: SKIPPED: no X server could be started ($x11_why)"
  exit 77
fi
[[ $DISPLAY != ":$(head -1 "$work/other.display")" ]] || fail "both servers are on $DISPLAY"

# The server does not reset when its last client leaves: a reset would take
# what that client left on the root window, and drop a client connecting
# meanwhile.
xprop -root -f _TG_LEFT 8s -set _TG_LEFT here
[[ $(xprop -root _TG_LEFT) == *'"here"'* ]] ||
  fail "the server reset when its last client left: '$(xprop -root _TG_LEFT)'"

# On our display, an xterm started before ours: each is found by its own pid.
x11_client first env HOME="$work" xterm -e sleep 600
first=$x11_pid
x11_wait_window first "$first"
first_window=$window
x11_client second env HOME="$work" xterm -e sleep 600
second=$x11_pid
x11_wait_window second "$second"
[[ $window != "$first_window" ]] || fail "both xterms were found at window $window"
[[ $(xdotool getwindowpid "$window") == "$second" ]] ||
  fail "window $window is not the second xterm's (pid $second)"

# An xterm that cannot open its display (as when a reset dropped it) is
# reported as soon as it ends, with what it said.
started=$SECONDS
x11_client broken env HOME="$work" xterm -display "$DISPLAY.9" -e sleep 600
broken=$x11_pid
said=$( (x11_wait_window broken "$broken") 2>&1) && fail "a window was found for an xterm that ended"
((SECONDS - started < 30)) || fail "the ended xterm was noticed only after $((SECONDS - started)) s"
[[ $said == *"broken (pid $broken) ended before its window came"* ]] ||
  fail "the report of the ended xterm was: $said"
[[ $said == *"Can't open display"* ]] || fail "the report does not show what the xterm said: $said"
[[ $said == *"the X server (pid $x11_server, running"* ]] ||
  fail "the report does not show the X server's log: $said"

echo "$script_name: ok"
