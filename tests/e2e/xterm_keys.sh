#!/usr/bin/env bash
# Runs the real program in a stock xterm (its own default resources, none of
# ours that touch the keyboard) under Xvfb, and types into it through the X
# server with xdotool, as a person types. With its default resources xterm
# sends Alt+key as the key with bit 7 set; the program asks for ESC + key
# (metaSendsEscape, altSendsEscape) and must put the terminal's own settings
# back when it ends.
#
# The screen is read back with xterm's print-screen control (MC, CSI i),
# written to the program's terminal from outside, printed into a file; the
# document by having the program save it. The settings are read with DECRQM
# (CSI ? Pm $ p) by a shell in the same xterm, before and after the program.
#
# Exits 77 (skipped) when no X server can be started.
#
# Usage: xterm_keys.sh PATH/TO/tessellographer
set -euo pipefail
export LC_ALL=C  # the saved rows are code page 437 bytes

program=${1:?usage: xterm_keys.sh PATH/TO/tessellographer}
script_name=$(basename "$0")
fail() {
  echo "$script_name: FAIL: $*" >&2
  if declare -F x11_show >/dev/null; then x11_show; fi
  if [[ -s ${work:-}/print.txt ]]; then
    echo "--- the screen ---" >&2
    plain <"$work/print.txt" >&2
    echo "------------------" >&2
  fi
  exit 1
}
for tool in Xvfb xterm xdotool xsel; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
[[ -x $program ]] || fail "no program at '$program'"
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

work=$(mktemp -d)
cleanup() {
  if declare -F x11_cleanup >/dev/null; then x11_cleanup; fi
  rm -rf "$work"
}
trap cleanup EXIT

wait_step=0.1
# shellcheck source=tests/e2e/x11_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/x11_lib.sh"

if ! x11_start_server 1024x768x24; then
  echo "$script_name: SKIPPED: no X server could be started ($x11_why)"
  exit 77
fi

# The xterm's shell (pane.sh WORK PROGRAM): asks xterm for the settings,
# runs the program, asks again; then once more with the settings turned on
# beforehand, as a user's own resources would have them.
cat >"$work/pane.sh" <<'PANE'
#!/bin/sh
cd "$1" || exit 1
program=$2
# query MODE: xterm's DECRQM answer for MODE, read up to its final "y". A
# second without a byte may pass sixty times on a loaded machine.
query() {
  old=$(stty -g)
  stty raw -echo min 0 time 10
  printf '\033[?%s$p' "$1" >/dev/tty
  answer="" silent=0
  while [ "$silent" -lt 60 ]; do
    c=$(dd bs=1 count=1 2>/dev/null)
    if [ -z "$c" ]; then
      silent=$((silent + 1))
      continue
    fi
    answer="$answer$c"
    [ "$c" = y ] && break
  done
  stty "$old"
  printf '%s' "$answer" | tr -d '\033'
}
for round in 1 2; do
  echo "before $(query 1036) $(query 1039) $(query 2004)" >"modes$round"
  sh -c 'echo $$ >pid; exec "$0"' "$program"
  status=$?
  rm -f pid # before the test may wait for the next round's
  echo "status $status" >"status$round"
  echo "after $(query 1036) $(query 1039) $(query 2004)" >>"modes$round"
  printf '\033[?1036h\033[?1039h'
done
exec sleep 600
PANE
chmod +x "$work/pane.sh"

# A stock xterm: with HOME here no user resources are read, and only the
# printer is set up, for reading the screen back.
x11_client xterm env HOME="$work" LC_ALL=C.UTF-8 xterm -geometry 80x25 \
  -xrm "XTerm.vt100.printerCommand: cat >>$work/print.txt" \
  -xrm 'XTerm.vt100.printAttributes: 0' \
  -e "$work/pane.sh" "$work" "$program"
xterm_pid=$x11_pid
x11_wait_window xterm "$xterm_pid"
wait_for "the keyboard focus" x11_focus "$window"
key() { xdotool key --delay 80 "$@"; }

plain() { sed -e 's/\x1b#[0-9]//g' -e 's/\x1b\[[0-9;-]*m//g'; }
# Prints the screen into print.txt, and waits until all 25 lines are there.
printed() { (($(wc -l <"$work/print.txt") >= 25)); }
screen() {
  : >"$work/print.txt"
  printf '\033[i' >"$tty"
  wait_for "xterm to print the screen" printed
  plain <"$work/print.txt"
}
# A print that never came has failed the test inside the $(...).
shows() {
  local shown
  shown=$(screen) || exit 1
  [[ $shown == *"$1"* ]]
}
row() {
  local shown
  shown=$(screen) || exit 1
  sed -n "${1}p" <<<"$shown"
}

start_editing() {
  wait_for "the program" test -s "$work/pid"
  tty=$(readlink "/proc/$(cat "$work/pid")/fd/1")
  wait_for "the title page" shows "Tessellographer - Version"
  key space
  title_gone() { ! shows "Tessellographer - Version"; }
  wait_for "the notice page" title_gone
  key space
  wait_for "the label line" shows "10Exit"
}

# Saves the document as $1 and waits for the file.
save_as() {
  key F2
  wait_for "the file menu" shows "2Save"
  key F2
  wait_for "the name prompt" shows "Filename:"
  xdotool type --delay 80 "$1"
  key Return
  wait_for "the saved file" test -s "$work/$1"
  wait_for "the main mode again" shows "10Exit"
}
doc_row() { sed -n "${2}p" "$work/$1" | tr -d '\r'; }

start_editing

# Graphics input: Alt+2 chooses set 2, whose F8 character is 185.
key F8
wait_for "graphics input, set 1" shows "1  ┌    2  ┐"
key alt+2
wait_for "set 2" shows "1  ╔    2  ╗"
key F8 Escape
wait_for "text input again" shows "8GRPH"
save_as ALT.SCR
[[ $(doc_row ALT.SCR 1 | od -An -tu1 -N1 | tr -d ' ') == 185 ]] ||
  fail "Alt+2 then F8 typed '$(doc_row ALT.SCR 1 | head -c 8 | od -An -c)', not code 185"

# Alt+R shows the ruler over the cursor's row, and types nothing.
key alt+r
wait_for "the ruler" shows "01--|----10---|----20"
[[ $(row 1) == "01--|----10---|----20"* ]] || fail "the ruler is not on row 1: '$(row 1)'"
key F7
wait_for "the document again" shows "╣"

# Alt+C centres every row.
key Down Down
xdotool type --delay 80 "AB"
key alt+c
save_as CENTRE.SCR
[[ $(doc_row CENTRE.SCR 3) == "$(printf '%39sAB%39s' '' '')" ]] ||
  fail "Alt+C left row 3 as '$(doc_row CENTRE.SCR 3)'"
[[ $(doc_row CENTRE.SCR 1) == "$(printf '%39s\271%40s' '' '')" ]] ||
  fail "Alt+C left row 1 as '$(doc_row CENTRE.SCR 1 | od -An -c)'"

# Alt+Ins and Alt+Del (CSI 2;3~ and CSI 3;3~ from xterm) insert a blank row
# at the cursor's row and delete it again.
key alt+Insert
save_as INS.SCR
[[ -z $(doc_row INS.SCR 3 | tr -d ' ') && $(doc_row INS.SCR 4) == "$(printf '%39sAB%39s' '' '')" ]] ||
  fail "Alt+Ins left rows 3 and 4 as '$(doc_row INS.SCR 3)' '$(doc_row INS.SCR 4)'"
key alt+Delete
save_as DEL.SCR
[[ $(doc_row DEL.SCR 3) == "$(printf '%39sAB%39s' '' '')" ]] ||
  fail "Alt+Del left row 3 as '$(doc_row DEL.SCR 3)'"

# Alt+H in graphics input shows its help; a key goes back.
key F8
wait_for "graphics input" shows "1  ┌    2  ┐"
key alt+h
wait_for "the graphics help" shows "Graphics Mode Help"
key space
help_gone() { ! shows "Graphics Mode Help"; }
wait_for "graphics input again" help_gone
key Escape
wait_for "text input again" shows "8GRPH"

# A paste through the X selection (Shift+Insert) comes as one block from the
# cursor's column (without the bracketed paste markers its line break would
# be Enter, to column 1), and Alt+Z takes it back as one step.
key Down Down
printf 'x"y\nzw' | xsel --primary --input
key shift+Insert
save_as PASTE.SCR
[[ $(doc_row PASTE.SCR 5) == "$(printf '%3sx"y%74s' '' '')" && $(doc_row PASTE.SCR 6) == "$(printf '%3szw%75s' '' '')" ]] ||
  fail "the paste left rows 5 and 6 as '$(doc_row PASTE.SCR 5)' '$(doc_row PASTE.SCR 6)'"
key alt+z
save_as UNDONE.SCR
[[ -z $(doc_row UNDONE.SCR 5 | tr -d ' ') && -z $(doc_row UNDONE.SCR 6 | tr -d ' ') ]] ||
  fail "Alt+Z left rows 5 and 6 as '$(doc_row UNDONE.SCR 5)' '$(doc_row UNDONE.SCR 6)'"

# F10, yes: the settings are back as they were.
key F10
wait_for "the exit question" shows "Have You Saved"
key y Return
wait_for "the first round's end" test -s "$work/status1"
wait_for "the settings after the program" grep -q "^after" "$work/modes1"
[[ $(cat "$work/status1") == "status 0" ]] || fail "the program ended with $(cat "$work/status1")"
read -r _ meta1 alt1 paste1 <<<"$(sed -n 1p "$work/modes1")"
read -r _ meta2 alt2 paste2 <<<"$(sed -n 2p "$work/modes1")"
[[ $meta1 == "[?1036;2\$y" ]] || fail "xterm's metaSendsEscape was not off to begin with: $meta1"
[[ $paste1 == "[?2004;2\$y" ]] || fail "bracketed paste was not off to begin with: $paste1"
[[ $meta2 == "$meta1" && $alt2 == "$alt1" && $paste2 == "$paste1" ]] ||
  fail "the settings were '$meta1 $alt1 $paste1' before the program and '$meta2 $alt2 $paste2' after it"

# A user who has them on keeps them on.
start_editing
key F10
wait_for "the exit question" shows "Have You Saved"
key y Return
wait_for "the second round's end" test -s "$work/status2"
wait_for "the settings after the program" grep -q "^after" "$work/modes2"
read -r _ meta1 alt1 paste1 <<<"$(sed -n 1p "$work/modes2")"
read -r _ meta2 alt2 paste2 <<<"$(sed -n 2p "$work/modes2")"
[[ $meta1 == "[?1036;1\$y" && $alt1 == "[?1039;1\$y" ]] ||
  fail "the settings could not be turned on beforehand: $meta1 $alt1"
[[ $meta2 == "$meta1" && $alt2 == "$alt1" && $paste2 == "$paste1" ]] ||
  fail "the settings were '$meta1 $alt1 $paste1' before the program and '$meta2 $alt2 $paste2' after it"

# An xterm started in a locale that is not UTF-8 (it then shows each byte as
# a character of its own): the program says why it cannot run, and how to
# mend it, on the restored screen, and ends with status 4.
kill "$xterm_pid"
wait "$xterm_pid" 2>/dev/null || true
rm -f "$work/print.txt"
cat >"$work/latin1.sh" <<PANE
#!/bin/sh
sh -c 'echo \$\$ >"$work/pid"; exec "$program"'
echo "status \$?" >"$work/status3"
exec sleep 600
PANE
chmod +x "$work/latin1.sh"
x11_client xterm-latin1 env HOME="$work" LC_ALL=C xterm -geometry 80x25 \
  -xrm "XTerm.vt100.printerCommand: cat >>$work/print.txt" \
  -xrm 'XTerm.vt100.printAttributes: 0' \
  -e "$work/latin1.sh"
xterm_pid=$x11_pid
x11_wait_window xterm-latin1 "$xterm_pid"
wait_for "the program to give up" test -s "$work/status3"
[[ $(cat "$work/status3") == "status 4" ]] || fail "the program ended with $(cat "$work/status3")"
sleeping() { pgrep -P "$xterm_pid" sleep >/dev/null; }
wait_for "the sleeping shell" sleeping
tty=$(readlink "/proc/$(pgrep -P "$xterm_pid" sleep)/fd/1")
wait_for "the message" shows "this terminal does not decode UTF-8"
shows "LANG=C.UTF-8 xterm" || fail "the message does not say how to mend it"

echo "$script_name: ok"
