#!/usr/bin/env bash
# Runs the real program in a detached tmux session of 80 x 25, types into it,
# reads the screen back, then ends it with SIGTERM and checks that the
# terminal was given back.
#
# Usage: tmux_session.sh PATH/TO/tessellographer
set -euo pipefail

program=${1:?usage: tmux_session.sh PATH/TO/tessellographer}
readonly labels="1Help   2File   3AltBox 4Prog   5Xing   6Draw   7Redraw 8GRPH   9Init   10Exit"

# shellcheck source=tests/e2e/tmux_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/tmux_lib.sh"

# The pane starts the program and notes its pid. It runs in the scratch
# directory, where the rescue file of the unsaved screen lands.
write_pane_script "cd \"$work\" || exit 1
sh -c 'echo \$\$ >\"$work/pid\"; exec \"$program\"'"

start_session "$work/pane.sh"
[[ $(flag pane_width)x$(flag pane_height) == 80x25 ]] ||
  fail "the pane is $(flag pane_width) x $(flag pane_height), not 80 x 25"

# Start-up shows the title page, then the notice page, each until a key.
wait_for "the title page" shows "Tessellographer - Version 2.77"
! shows "10Exit" || fail "the label line shows under the title page"
keys Space
title_gone() { ! shows "Tessellographer - Version 2.77"; }
wait_for "the notice page" title_gone
keys F1 # any key, a function key too, and it does not reach the editor
wait_for "the label line" shows "10Exit" # the editor is up
[[ $(row 25) == "$labels" ]] || fail "row 25 reads '$(row 25)', expected '$labels'"
[[ $(flag alternate_on) == 1 ]] || fail "the program is not on the alternate screen"

text "Hello"
keys Down Down
text "World"
wait_for "the typed text" shows "World"
[[ $(row 1) == "Hello" ]] || fail "row 1 reads '$(row 1)', expected 'Hello'"
[[ $(row 3) == "     World" ]] || fail "row 3 reads '$(row 3)', expected '     World'"
[[ $(flag cursor_x),$(flag cursor_y) == 10,2 ]] ||
  fail "the cursor is at $(flag cursor_x),$(flag cursor_y) (from 0), expected 10,2"

keys C-Home
text "!"
wait_for "the key after Ctrl+Home" shows "!"
! shows "1;5" || fail "Ctrl+Home came out as text"
[[ $(row 25) == "$labels" ]] || fail "row 25 changed to '$(row 25)'"

# Start afresh, draw a single box from the corner marked with Home to the
# cursor, then a line in line-draw mode that turns a corner.
keys F9
row_1_blank() { [[ -z $(row 1) ]]; }  # read afresh at each try
wait_for "a blank screen after F9" row_1_blank
draw_small_box
[[ $(row 1) == "┌──┐" && $(row 2) == "│  │" && $(row 3) == "└──┘" ]] ||
  fail "the box reads '$(row 1)' '$(row 2)' '$(row 3)'"
keys F6
wait_for "the line-draw labels" shows "10Main"
keys F3 Down Down Right F10
wait_for "the main-mode labels again" shows "10Exit"
[[ $(row 3) == "└──│" && $(row 4) == "   │" && $(row 5) == "   └" ]] ||
  fail "the drawn line reads '$(row 3)' '$(row 4)' '$(row 5)'"
[[ $(row 25) == "$labels" ]] || fail "row 25 reads '$(row 25)' after line-draw mode"

# Alt+W: the screen on the clipboard, which tmux keeps as a paste buffer
# (set-clipboard on).
keys M-w
clipboard() { [[ $(tmux_ show-buffer 2>/dev/null) == "$1" ]]; }
wait_for "the screen on the clipboard" clipboard $'┌──┐\n│  │\n└──│\n   │\n   └'
[[ $(row 25) == "$labels" ]] || fail "row 25 reads '$(row 25)' after Alt+W"

# A paste is text: tmux marks it as one (paste-buffer -p) only because the
# program asked for that; else F10, y and Enter would end it.
keys Down Down Down Down Down
tmux_ set-buffer -b pasted $'F10 \e[21~y\ry'
tmux_ paste-buffer -p -b pasted -t tg
pasted() { [[ $(row 10) == "    F10 y" && $(row 11) == "    y" ]]; }
wait_for "the paste as a block from column 5" pasted
keys M-z
row_10_blank() { [[ -z $(row 10) && -z $(row 11) ]]; }
wait_for "the paste undone" row_10_blank

wait_for "the program's pid" test -s "$work/pid"
kill -TERM "$(cat "$work/pid")"
wait_for "the program to end" shows "exited with"
shows "exited with 143" || fail "SIGTERM did not end the program as SIGTERM does (128 + 15)"
shows "modes restored" || fail "the terminal modes were not restored"
[[ $(flag alternate_on) == 0 ]] || fail "the alternate screen is still on"
[[ $(flag wrap_flag) == 1 ]] || fail "autowrap is still off"
[[ $(flag cursor_flag) == 1 ]] || fail "the cursor is still hidden"

echo "tmux_session.sh: ok"
