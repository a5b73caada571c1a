#!/usr/bin/env bash
# The real program in tmux, ended with unsaved changes and without: by
# SIGHUP, SIGTERM, SIGINT and SIGQUIT, by its terminal closing (with the
# hangup signal caught, and ignored so that only the end of input tells), and
# as another user in a directory it may not write. With unsaved changes the
# screen is written as RESCUE.SCR (RESCUE1.SCR ... when taken), and one line
# on standard error says where, after the terminal is given back; without,
# nothing is written or said. A signal ends it as that signal does, the end
# of input with status 1.
#
# Usage: tmux_rescue.sh PATH/TO/tessellographer
set -euo pipefail

program=${1:?usage: tmux_rescue.sh PATH/TO/tessellographer}

# shellcheck source=tests/e2e/tmux_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/tmux_lib.sh"

# The pane: a shell in the case's directory that treats SIGHUP as told
# ("catch": it outlives a closed terminal to report; "ignore": the program
# inherits the ignored signal), starts the program as told, and reports its
# status, its standard error and whether the terminal modes came back, in
# files beside the case's directory.
cat >"$work/pane.sh" <<'EOF'
#!/bin/bash
dir=$1 hup=$2
shift 2
cd "$dir" || exit 1
ulimit -c 0
if [[ $hup == ignore ]]; then trap '' HUP; else trap ':' HUP; fi
modes=$(stty -g)
sh -c 'echo $$ >"$0.pid"; exec "$@"' "$dir" "$@" 2>"$dir.stderr"
status=$?
# The modes first: the test reads them as soon as the status is there.
if [[ $(stty -g 2>/dev/null) == "$modes" ]]; then echo restored >"$dir.modes"; fi
echo $status >"$dir.status.new"
mv "$dir.status.new" "$dir.status"
exec sleep 600
EOF
chmod +x "$work/pane.sh"

# start CASE HUP [PROGRAM-PREFIX...]: starts the program in a fresh directory
# $work/CASE and passes the two start-up pages.
start() {
  local name=$1 hup=$2
  shift 2
  dir="$work/$name"
  mkdir -p "$dir"
  start_session "$work/pane.sh" "$dir" "$hup" "$@" "$program"
  wait_for "$name: the title page" shows "Tessellographer - Version 2.77"
  keys Space
  title_gone() { ! shows "Tessellographer - Version 2.77"; }
  wait_for "$name: the notice page" title_gone
  keys Space
  wait_for "$name: the label line" shows "10Exit"
}

paint() {
  text "$1"
  wait_for "the typed text" shows "$1"
}

signal() {
  wait_for "the program's pid" test -s "$dir.pid"
  kill -"$1" "$(cat "$dir.pid")"
}

close_terminal() {
  tmux_ kill-session -t tg
}

# ended STATUS...: the program has ended with one of the statuses.
ended() {
  wait_for "the program to end" test -s "$dir.status"
  local status
  status=$(cat "$dir.status")
  for expected in "$@"; do [[ $status == "$expected" ]] && return 0; done
  fail "$(basename "$dir"): the status was $status, not $*"
}

# rescued PATH TEXT: PATH is a whole screen file starting with TEXT, and the
# one line on standard error names it.
rescued() {
  [[ -f $1 ]] || fail "$(basename "$dir"): no rescue file $1; it said '$(cat "$dir.stderr")'"
  [[ $(stat -c %s "$1") == 1968 ]] || fail "$1 has $(stat -c %s "$1") bytes, not 1968"
  [[ $(head -c ${#2} "$1") == "$2" ]] || fail "$1 begins '$(head -c 20 "$1")', not '$2'"
  [[ $(cat "$dir.stderr") == "tessellographer: the unsaved screen was saved as $1" ]] ||
    fail "$(basename "$dir"): standard error said '$(cat "$dir.stderr")'"
}

nothing_rescued() {
  [[ ! -s $dir.stderr ]] || fail "$(basename "$dir"): it said '$(cat "$dir.stderr")'"
  [[ -z $(ls -A "$dir") ]] || fail "$(basename "$dir"): it left $(ls -A "$dir")"
}

modes_restored() {
  [[ -f $dir.modes ]] || fail "$(basename "$dir"): the terminal modes were not restored"
  [[ $(flag alternate_on) == 0 ]] || fail "$(basename "$dir"): the alternate screen is still on"
  tmux_ kill-session -t tg
}

cases=0

# Signals, with unsaved changes and without.
for sig in HUP TERM INT QUIT; do
  number=$(kill -l "$sig")
  start "sig$sig-unsaved" catch
  paint "unsaved $sig"
  signal "$sig"
  ended $((128 + number))
  rescued "$dir/RESCUE.SCR" "unsaved $sig"
  modes_restored
  start "sig$sig-clean" catch
  signal "$sig"
  ended $((128 + number))
  nothing_rescued
  modes_restored
  cases=$((cases + 2))
done

# A rescue never replaces a file: the next free name is taken.
start taken catch
printf 'mine' >"$dir/RESCUE.SCR"
paint "second"
signal TERM
ended 143
rescued "$dir/RESCUE1.SCR" "second"
[[ $(cat "$dir/RESCUE.SCR") == mine ]] || fail "RESCUE.SCR was replaced"
modes_restored

# What was saved needs no rescue.
start saved catch
paint "saved"
keys F2
wait_for "the file menu" shows "10Main"
keys F2
wait_for "the file name prompt" shows "Filename:"
text "pic.scr"
keys Enter
wait_for "the main mode after the save" shows "10Exit"
signal HUP
ended 129
[[ ! -s $dir.stderr && $(ls -A "$dir") == pic.scr ]] || fail "saved: it rescued a saved screen"
modes_restored

# The terminal closes: the hangup signal, or (ignored) the end of input.
for hup in catch ignore; do
  start "closed-$hup-unsaved" "$hup"
  paint "closed $hup"
  close_terminal
  if [[ $hup == ignore ]]; then ended 1; else ended 129 1; fi
  rescued "$dir/RESCUE.SCR" "closed $hup"
  start "closed-$hup-clean" "$hup"
  close_terminal
  if [[ $hup == ignore ]]; then ended 1; else ended 129 1; fi
  nothing_rescued
  cases=$((cases + 2))
done

# Another user in a directory it may not write: the state directory. That
# user runs a copy of the program in the scratch directory, since the build
# may be where only its owner can go (a clone under /root).
as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
if [[ $(id -u) != 0 ]] || ! command -v setpriv >/dev/null; then
  echo "tmux_rescue.sh: skipped the other user's read-only directory: needs the superuser"
elif ! chmod 755 "$work" || ! as_nobody test -x "$work"; then
  echo "tmux_rescue.sh: skipped the other user's read-only directory: the user nobody" \
    "cannot reach the scratch directory $work"
else
  mkdir -p "$work/state" "$work/bin"
  chown nobody "$work/state"
  cp "$program" "$work/bin/tessellographer"
  chmod 755 "$work/bin" "$work/bin/tessellographer"
  as_nobody test -x "$work/bin/tessellographer" ||
    fail "the user nobody cannot run the copy of the program in $work/bin"
  program_as_built=$program
  program=$work/bin/tessellographer
  start readonly catch setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env HOME=/nonexistent XDG_STATE_HOME="$work/state"
  chmod 755 "$dir"
  paint "elsewhere"
  signal HUP
  ended 129
  rescued "$work/state/tessellographer/RESCUE.SCR" "elsewhere"
  [[ -z $(ls -A "$dir") ]] || fail "readonly: it wrote $(ls -A "$dir") where it may not"
  [[ $(stat -c %U "$work/state/tessellographer/RESCUE.SCR") == nobody ]] ||
    fail "readonly: the rescue file is not the user's own"
  modes_restored
  program=$program_as_built
  cases=$((cases + 1))
fi

echo "tmux_rescue.sh: ok ($((cases + 2)) cases)"
