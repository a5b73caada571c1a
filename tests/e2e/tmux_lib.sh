# What the tmux end-to-end tests share: a tmux server of their own at 80 x 25,
# reading the screen back, and waiting without fixed sleeps. Source it after
# setting `program` to the program under test; it sets `work`, a scratch
# directory removed on exit.
#
# start_session PANE-COMMAND... starts a new server with one session, "tg",
# whose pane runs the command. Each session has a server and a socket of its
# own: a server whose last session was killed takes a moment to exit, and a
# client that reaches it meanwhile is dropped ("server exited unexpectedly"),
# which is what made a second session on the same socket fail now and then.
# The server runs with -v, its log in the session's directory, so that a
# server that exits at start can be told apart from a fault of the program:
# its log is shown and kept beside the test's output, and the start is tried
# again, a few times.

script_name=$(basename "$0")

fail() {
  echo "$script_name: FAIL: $*" >&2
  if [[ -n ${socket:-} ]]; then
    if tmux_ has-session -t tg 2>/dev/null; then
      echo "--- the screen ---" >&2
      tmux_ capture-pane -p -t tg >&2 || true
      echo "------------------" >&2
    else
      echo "(no screen to show: the session's tmux server has ended)" >&2
      show_server_log
    fi
  fi
  exit 1
}

command -v tmux >/dev/null || fail "tmux is not installed"
[[ -x $program ]] || fail "no program at '$program'"
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

work=$(mktemp -d)
socket=""
tmux_() { tmux -S "$socket" -f "$work/tmux.conf" "$@"; }
cleanup() {
  local each
  for each in "$work"/session-*/socket; do
    tmux -S "$each" kill-server 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
unset TMUX

cat >"$work/tmux.conf" <<'CONF'
set -g default-terminal tmux-256color
set -sg escape-time 0
set -g status off
set -g set-clipboard on
CONF

# Writes $work/pane.sh, the shell a pane runs: it notes the terminal modes,
# runs the lines of sh given as $1 (the program last, "$@" being the pane's
# arguments), then says how the program ended and whether the modes came
# back, and stays open.
write_pane_script() {
  cat >"$work/pane.sh" <<EOF
#!/bin/sh
modes=\$(stty -g)
$1
status=\$?
if [ "\$(stty -g)" = "\$modes" ]; then echo "modes restored"; else echo "modes NOT restored"; fi
echo "exited with \$status"
exec sleep 600
EOF
  chmod +x "$work/pane.sh"
}

# The end of the log of the server of the last session started, which is
# kept in full beside the test's output.
show_server_log() {
  local log
  for log in "${socket%/socket}"/tmux-server-*.log; do
    [[ -f $log ]] || continue
    cp "$log" "$script_name-$(basename "$log")" 2>/dev/null &&
      echo "--- the end of the tmux server's log (all of it: $(pwd)/$script_name-$(basename "$log")) ---" >&2
    tail -n 15 "$log" >&2
    echo "------------------" >&2
  done
}

readonly start_attempts=3
start_session() {
  local attempt dir said here=$PWD
  for ((attempt = 1; attempt <= start_attempts; attempt++)); do
    dir=$(mktemp -d "$work/session-XXXXXX")
    socket="$dir/socket"
    # The server's log (tmux-server-PID.log) lands in the directory the
    # client starts in; the pane starts where the caller is.
    if said=$(cd "$dir" && tmux -v -S "$socket" -f "$work/tmux.conf" new-session -d -s tg \
      -x 80 -y 25 -c "$here" -e LANG=C.UTF-8 "$@" 2>&1); then
      rm -f "$dir"/tmux-client-*.log
      return 0
    fi
    # No server started, or one still running: the fault is in the request.
    if ! compgen -G "$dir/tmux-server-*.log" >/dev/null || tmux_ has-session 2>/dev/null; then
      fail "tmux could not start a session: $said"
    fi
    echo "$script_name: tmux's server exited at start ($said), attempt $attempt of" \
      "$start_attempts; not a fault of the program" >&2
    show_server_log
  done
  fail "tmux's server exited at start $start_attempts times: a fault of tmux or of this" \
    "machine, not of the program"
}

screen() { tmux_ capture-pane -p -t tg; }
row() { screen | sed -n "${1}p"; }
shows() { [[ $(screen) == *"$1"* ]]; }
flag() { tmux_ display -p -t tg "#{$1}"; }

# Waits for a condition, up to 60 s.
# shellcheck source=tests/e2e/wait_for.sh
source "$(dirname "${BASH_SOURCE[0]}")/wait_for.sh"

keys() { tmux_ send-keys -t tg "$@"; }
text() { tmux_ send-keys -t tg -l "$1"; }

# Draws a single box of three rows by four columns from the cursor: Home marks
# the corner, PgDn two rows down and three columns right draws it.
draw_small_box() {
  keys Home Down Down Right Right Right PgDn
  wait_for "the box" shows "└──┘"
}
