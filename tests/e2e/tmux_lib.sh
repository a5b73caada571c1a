# What the tmux end-to-end tests share: a tmux server of their own at 80 x 25,
# reading the screen back, and waiting without fixed sleeps. Source it after
# setting `program` to the program under test; it sets `work`, a scratch
# directory removed on exit.

script_name=$(basename "$0")

fail() {
  echo "$script_name: FAIL: $*" >&2
  if [[ -n ${socket:-} ]] && tmux_ has-session -t tg 2>/dev/null; then
    echo "--- the screen ---" >&2
    tmux_ capture-pane -p -t tg >&2 || true
    echo "------------------" >&2
  fi
  exit 1
}

command -v tmux >/dev/null || fail "tmux is not installed"
[[ -x $program ]] || fail "no program at '$program'"
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

work=$(mktemp -d)
# A server of our own, its socket in our own directory: removed with it.
socket="$work/tmux.socket"
tmux_() { tmux -S "$socket" -f "$work/tmux.conf" "$@"; }
cleanup() {
  tmux_ kill-server 2>/dev/null || true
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

screen() { tmux_ capture-pane -p -t tg; }
row() { screen | sed -n "${1}p"; }
shows() { [[ $(screen) == *"$1"* ]]; }
flag() { tmux_ display -p -t tg "#{$1}"; }

# Waits up to 10 s for a command to succeed.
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
