#!/usr/bin/env bash
# Runs the real program in a detached tmux session of 80 x 25: draws a box,
# saves it through the file menu, leaves with F10 and Y, then starts the
# program again with the saved file on the command line and finds the box
# back on the screen.
#
# Usage: tmux_files.sh PATH/TO/tessellographer
set -euo pipefail

program=${1:?usage: tmux_files.sh PATH/TO/tessellographer}

# shellcheck source=tests/e2e/tmux_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/tmux_lib.sh"

# The program runs in a directory of its own, where the screen file lands.
mkdir "$work/files"

# The pane starts the program in that directory with the given arguments.
write_pane_script "cd \"$work/files\" || exit 1
\"$program\" \"\$@\""

# Starts the program with arguments "$@" and passes the two start-up pages.
start() {
  start_session "$work/pane.sh" "$@"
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
draw_small_box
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
