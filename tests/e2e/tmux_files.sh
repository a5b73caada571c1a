#!/usr/bin/env bash
# Runs the real program in a detached tmux session of 80 x 25: draws a box,
# saves it through the file menu, leaves with F10 and Y, then starts the
# program again with the saved file on the command line and finds the box
# back on the screen.
#
# Usage: tmux_files.sh PATH/TO/tessellographer
set -euo pipefail

program=${1:?usage: tmux_files.sh PATH/TO/tessellographer}

fail() {
  echo "tmux_files.sh: FAIL: $*" >&2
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

cat >"$work/tmux.conf" <<'EOF'
set -g default-terminal tmux-256color
set -sg escape-time 0
set -g status off
EOF

# The program runs in a directory of its own, where the screen file lands.
mkdir "$work/files"

# The pane runs a shell that starts the program in that directory with the
# given arguments, and reports afterwards how it ended and whether the
# terminal modes came back.
cat >"$work/pane.sh" <<EOF
#!/bin/sh
cd "$work/files" || exit 1
modes=\$(stty -g)
"$program" "\$@"
status=\$?
if [ "\$(stty -g)" = "\$modes" ]; then echo "modes restored"; else echo "modes NOT restored"; fi
echo "exited with \$status"
exec sleep 600
EOF
chmod +x "$work/pane.sh"

screen() { tmux_ capture-pane -p -t tg; }
row() { screen | sed -n "${1}p"; }
shows() { [[ $(screen) == *"$1"* ]]; }

# Waits up to 10 s for a command to succeed.
wait_for() {
  local what=$1
  shift
  for ((i = 0; i < 200; i++)); do
    if "$@"; then return 0; fi
    sleep 0.05
  done
  fail "timed out waiting for $what"
}

keys() { tmux_ send-keys -t tg "$@"; }
text() { tmux_ send-keys -t tg -l "$1"; }

# Starts the program with arguments "$@" and passes the two start-up pages.
start() {
  tmux_ new-session -d -s tg -x 80 -y 25 -e LANG=C.UTF-8 "$work/pane.sh" "$@" ||
    fail "tmux could not start a session"
  wait_for "the title page" shows "Tessellographer - Version 2.77"
  keys Space
  title_gone() { ! shows "Tessellographer - Version 2.77"; }
  wait_for "the notice page" title_gone
  keys Space
  wait_for "the label line" shows "10Exit"
}

# Ends the program with F10 and the answer Y, and checks how it ended.
finish() {
  keys F10
  wait_for "the exit question" shows "Have You Saved (Y/N):"
  text "Y"
  keys Enter
  wait_for "the program to end" shows "exited with"
  shows "exited with 0" || fail "the program did not end with status 0"
  shows "modes restored" || fail "the terminal modes were not restored"
  tmux_ kill-session -t tg
}

start
text "Saved"
keys Home Down Down Right Right Right PgDn
wait_for "the box" shows "└──┘"
[[ $(row 1) == "Saved┌──┐" && $(row 2) == "     │  │" && $(row 3) == "     └──┘" ]] ||
  fail "the drawing reads '$(row 1)' '$(row 2)' '$(row 3)'"

keys F2
wait_for "the file menu" shows "10Main"
keys F2
wait_for "the file name prompt" shows "Filename:"
text "box.scr"
keys Enter
wait_for "the main mode after the save" shows "10Exit"
[[ -f $work/files/box.scr ]] || fail "no file box.scr was written"
[[ $(stat -c %s "$work/files/box.scr") == 1968 ]] ||
  fail "box.scr has $(stat -c %s "$work/files/box.scr") bytes, not 1968"
finish

start box.scr
wait_for "the loaded drawing" shows "└──┘"
[[ $(row 1) == "Saved┌──┐" && $(row 2) == "     │  │" && $(row 3) == "     └──┘" ]] ||
  fail "the loaded drawing reads '$(row 1)' '$(row 2)' '$(row 3)'"
[[ $(tmux_ display -p -t tg '#{cursor_x},#{cursor_y}') == 0,0 ]] ||
  fail "the cursor is not at row 1, column 1 after the load"
finish

echo "tmux_files.sh: ok"
