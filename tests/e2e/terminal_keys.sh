#!/usr/bin/env bash
# The key battery: the real program in a real terminal under Xvfb, typed at
# through the X server with xdotool as a person types, one fixed sequence of
# pages for every terminal. Each page starts from a blank screen (F9), is
# saved as its own screen file, and is compared with keys_reference.txt, one
# group of keys at a time: the result is a line per group, "ok", "FAIL" or
# "kept" (a key the terminal keeps for itself, named in the README with its
# way around, which the same page also types).
#
# The program runs under script(1), which logs what it writes, so that the
# test can wait for a page of the program in any terminal.
#
# Exits 77 (skipped), with the reason, when the terminal is not installed or
# does not start under Xvfb.
#
# Usage: terminal_keys.sh TERMINAL PATH/TO/tessellographer
#   (KEEP_WORK=1 keeps the test's directory, its pages and the program's log)
#   TERMINAL: xterm urxvt st mlterm lxterminal (a VTE terminal, with the
#   settings that give F10 and Alt back) lxterminal-default kitty alacritty
#   tmux screen (each in a stock xterm)
set -uo pipefail
export LC_ALL=C.UTF-8

terminal=${1:?usage: terminal_keys.sh TERMINAL PATH/TO/tessellographer}
program=${2:?usage: terminal_keys.sh TERMINAL PATH/TO/tessellographer}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
reference=$here/keys_reference.txt
name="terminal_keys-$terminal"

work=$(mktemp -d)
[[ -n ${KEEP_WORK:-} ]] && echo "work: $work" >&2
fail() {
  echo "$name: FAIL: $*" >&2
  x11_picture "$name-failure"
  if [[ -s $work/out.log ]]; then
    echo "--- the last the program wrote (as text) ---" >&2
    tail -c 1500 "$work/out.log" | sed -e 's/\x1b\[[0-9;?]*[A-Za-z]/ /g' | tr -s ' ' | tail -c 600 >&2
    echo >&2
  fi
  for log in terminal.log; do
    [[ -s $work/$log ]] && { echo "--- $log ---" >&2; tail -20 "$work/$log" >&2; }
  done
  exit 1
}
skip() {
  echo "$name: SKIPPED: $*"
  exit 77
}
# shellcheck source=tests/e2e/x11_lib.sh
source "$here/x11_lib.sh"
cleanup() {
  # What run.sh started outlives a terminal that is killed.
  local pid
  for pid in $(cat "$work/pids" 2>/dev/null); do kill "$pid" 2>/dev/null; done
  x11_cleanup
  [[ -n ${KEEP_WORK:-} ]] || rm -rf "$work"
}
trap cleanup EXIT

for tool in Xvfb xdotool xset script; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (./test.sh installs it)"
done
[[ -x $program ]] || fail "no program at '$program'"
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

# The program in the terminal: its output logged, its status kept, the
# window left open afterwards.
# The pids of the shell and of the program go to pids, for the cleanup.
cat >"$work/run.sh" <<RUN
#!/bin/sh
cd "$work"
echo \$\$ >>"$work/pids"
script -q -f -e -c "echo \\\$\\\$ >>'$work/pids'; exec '$program'" "$work/out.log"
echo "\$?" >"$work/status"
exec sleep 600
RUN
chmod +x "$work/run.sh"

# Each terminal as it comes, its user settings left out (HOME is the test's
# own directory), in a window of 80 x 25 for the program.
export HOME=$work
command_for() {
  case $terminal in
    xterm) echo xterm -geometry 80x25 -e "$work/run.sh" ;;
    urxvt) echo urxvt -geometry 80x25 -e "$work/run.sh" ;;
    st) echo st -g 80x25 -e "$work/run.sh" ;;
    mlterm) echo mlterm -g 80x25 -e "$work/run.sh" ;;
    lxterminal | lxterminal-default) echo lxterminal --no-remote --geometry=80x25 -e "$work/run.sh" ;;
    kitty) echo kitty -o initial_window_width=80c -o initial_window_height=25c \
      -o remember_window_size=no "$work/run.sh" ;;
    alacritty) echo alacritty -o window.dimensions.columns=80 -o window.dimensions.lines=25 \
      -e "$work/run.sh" ;;
    # One row more for tmux's status line; screen with Debian's /etc/screenrc.
    tmux) echo xterm -geometry 80x26 -e tmux -L "tg-keys-$$" -f /dev/null new-session "$work/run.sh" ;;
    screen) echo xterm -geometry 80x25 -e screen -S "tg-keys-$$" "$work/run.sh" ;;
    *) fail "unknown terminal '$terminal'" ;;
  esac
}
read -r -a launch <<<"$(command_for)"
command -v "${launch[0]}" >/dev/null || skip "${launch[0]} is not installed"
case $terminal in
  tmux | screen) command -v "$terminal" >/dev/null || skip "$terminal is not installed" ;;
  kitty | alacritty) export LIBGL_ALWAYS_SOFTWARE=1 ;;  # no GPU under Xvfb
  lxterminal)
    # The settings that give F10 and the Alt keys back to the program.
    mkdir -p "$work/.config/lxterminal"
    printf '[general]\ndisablef10=true\ndisablealt=true\n' >"$work/.config/lxterminal/lxterminal.conf"
    ;;
esac

x11_start_server || skip "$x11_why"
x11_run "${launch[@]}" >"$work/terminal.log" 2>&1
terminal_pid=$x11_pid

# Up to a minute (a loaded machine) for COMMAND to succeed; the terminal
# must not die meanwhile.
until_() {
  local what=$1 deadline=$((SECONDS + 60))
  shift
  while ((SECONDS <= deadline)); do
    "$@" && return 0
    if ! kill -0 "$terminal_pid" 2>/dev/null && [[ ! -s $work/status ]]; then
      return 2
    fi
    sleep 0.1
  done
  fail "timed out after 60 s waiting for $what"
}
# What the program wrote from byte $mark on holds TEXT.
mark=0
wrote() { tail -c "+$((mark + 1))" "$work/out.log" 2>/dev/null | grep -qF -- "$1"; }
remember() { mark=$(stat -c %s "$work/out.log" 2>/dev/null || echo 0); }
# The program has written something since the mark, and has taken every key
# and waits for the next with all it wrote logged: it is blocked in poll()
# with no time limit (with one it still has a lone Esc to settle), and
# script(1), its parent, is blocked too (with output left it would read).
# /proc/PID/syscall names the call and its arguments, the time limit third:
# poll is 7 on x86-64 (-1 for none), ppoll 271 there and 73 on arm64 (no
# timespec for none).
settled() {
  local pid parent call limit
  (($(stat -c %s "$work/out.log") > mark)) || return 1
  pid=$(tail -1 "$work/pids") && parent=$(ps -o ppid= -p "$pid") || return 1
  read -r call _ _ limit _ <"/proc/$pid/syscall" 2>/dev/null || return 1
  case $(uname -m):$call in
    x86_64:7) (((limit & 0xffffffff) == 0xffffffff)) || return 1 ;;
    x86_64:271 | aarch64:73) [[ $limit == 0x0 ]] || return 1 ;;
    *) return 1 ;;
  esac
  read -r call _ <"/proc/${parent// /}/syscall" 2>/dev/null && [[ $call != running ]]
}

until_ "the program" test -s "$work/out.log"
status=$?
((status == 2)) && skip "the terminal ended at once: $(tail -3 "$work/terminal.log" | tr '\n' ' ')"
until_ "the terminal's window" x11_window_of "$terminal_pid" >/dev/null
window=$(x11_window_of "$terminal_pid")
until_ "the keyboard focus" x11_focus "$window"
x11_numlock_off

key() { xdotool key --delay 40 "$@"; }
text() { xdotool type --delay 40 "$1"; }
# Keys that a terminal acts on itself in a way that upsets what follows
# (mlterm splits its window on Shift+F1, a VTE terminal opens its menu on
# F10) are not typed there: their group is kept.
declare -A untyped=([mlterm]="shift-f1" [lxterminal-default]="graphics-f10 f6-f3-f10")
typed() { [[ " ${untyped[$terminal]:-} " != *" $1 "* ]]; }
# A key that must come alone, as Esc that leaves graphics input: nothing may
# follow it within the Esc time, or it is the Alt of the next key (tmux holds
# an Esc back for its own escape-time, 500 ms, to the same end).
alone() {
  key "$@"
  sleep 0.7
}
# Esc then KEY at once, as a terminal sends Alt+KEY, or a person who presses
# KEY within the Esc time.
esc() { xdotool key --delay 1 Escape "$1"; }

until_ "the title page" wrote "Tessellographer - Version"
remember
key space
until_ "the second page" wrote "Press any key"
key space
until_ "the editor" wrote "Exit"

# The special box used by Alt+Home: style 4, all blocks.
key F3 4

# save PAGE: saves the screen as PAGE.SCR through the file menu and waits
# for the file.
save() {
  key F2 F2
  text "$1.SCR"
  key Return
  until_ "page $1 to be saved" test -s "$work/$1.SCR"
}
page() {
  x11_numlock_off
  key F9
}

# P1: keys that stay in their row.
page
text "Aa1!~"
key Return
alone Escape
text "e"
key Return
text "abc"
key ctrl+a
text "X"
key Return
text "AB"
key ctrl+c Return
text "wxyz"
key Left Left Delete Insert Return
# The main help has two pages: a key for each.
remember
key F1
until_ "the help" settled
text "qq"
key Return
if typed shift-f1; then
  remember
  key shift+F1
  until_ "the help of Shift+F1" settled
  text "qq"
fi
key Return F5
text "x"
save P1

# P2: the keypad, Num Lock off and on, and its Enter.
page
text "abcd"
key KP_Left KP_Left KP_Delete KP_Insert Return
key KP_1 KP_2 KP_0 KP_Decimal
x11_numlock_off
key Return KP_Add KP_Subtract KP_Multiply KP_Divide Return
text "a"
key KP_Enter
text "b"
save P2

# P3: graphics input, with its Alt keys.
page
key F8 F1 alt+2 F1
alone Escape
key Return
if typed graphics-f10; then
  key F8 F10
  alone Escape
fi
key Return F8 alt+9 alt+0
alone Escape
key Return F8
esc 2
key F1
alone Escape
save P3

# A page whose keys include Esc and a key at once is typed again, up to
# three times in all, when its saved screen holds an Esc typed alone (code
# 27): on a loaded machine the terminal may take longer than the Esc time
# between the two keys. What the program makes of Esc + key is tested in
# every chunking elsewhere; here the terminal's bytes are.
with_esc() {
  local name=$1 try
  shift
  for try in 1 2 3; do
    "$@"
    rm -f "$work/$name.SCR"
    save "$name"
    grep -q $'\x1b' "$work/$name.SCR" || return 0
    echo "$name: an Esc came alone (try $try)" >&2
  done
}

# P4: box corners, each box two cells to the right of the last.
boxes() {
  page
  key Home Right Right Down Next Up Right Right
  key ctrl+Home Right Right Down Next Up Right Right
  key alt+Home Right Right Down Next Up Right Right
  esc Home
  key Right Right Down Next Up Right Right
  key KP_Home KP_Right KP_Right KP_Down KP_Next
}
with_esc P4 boxes

# P5, P6: rows inserted and deleted with Alt, and with Esc before the key.
rows() {
  page
  text "1"
  key Return
  text "2"
  key Return
  text "3"
  key Up Up
  if [[ $1 == alt ]]; then key alt+Insert; else esc Insert; fi
  key Down Down Down
  if [[ $1 == alt ]]; then key alt+Delete; else esc Delete; fi
}
rows alt
save P5
with_esc P6 rows esc

# P7, P8: Alt+C with Alt and with Esc.
page
text "AB"
key alt+c
save P7
centre_with_esc() {
  page
  text "AB"
  esc c
}
with_esc P8 centre_with_esc

# P9: Esc then a digit for the function keys: line-draw mode, its pen, back
# again. Then the same with F6, F3 and F10.
line_draw() {
  page
  esc 6
  esc 3
  key Right Right
  esc 0
  text "e"
  key Return
  if typed f6-f3-f10; then
    key F6 F3 Right Right F10
    text "f"
  fi
}
with_esc P9 line_draw

# The end: Esc 0 (again while the Esc comes alone) and yes. Esc 0 is typed
# again only once the program has taken the two keys without asking.
asked() {
  remember
  esc 0
  until_ "the program to take Esc 0" settled
  wrote "Have You Saved"
}
asked || asked || asked || fail "Esc 0 did not ask the exit question"
key y Return
until_ "the program's end" test -s "$work/status"
[[ $(cat "$work/status") == 0 ]] || fail "the program ended with status $(cat "$work/status")"

# The pages against the reference, group by group.
# PAGE ROW: the row as UTF-8 (every code as its glyph, as the program's own
# export writes it), trailing blanks dropped.
row_of() {
  "$program" --export utf8 --trim "$work/$1.SCR" | sed -n "${2}p"
}
declare -A verdict=()
declare -a groups=()
failed=0
while IFS='|' read -r where text; do
  [[ -z $where || $where == \#* ]] && continue
  read -r page_ row col group kept <<<"$where"
  [[ -v verdict[$group] ]] || groups+=("$group")
  got=$(row_of "$page_" "$row")
  # An empty text is a row that must stay blank.
  [[ -n $text ]] && got=${got:$((col - 1)):${#text}}
  if ! typed "$group"; then
    verdict[$group]=kept
  elif [[ $got == "$text" ]]; then
    [[ ${verdict[$group]:-ok} == ok ]] && verdict[$group]=ok
  elif [[ " ${kept:-} " == *" $terminal "* ]]; then
    verdict[$group]=kept
  else
    verdict[$group]=FAIL
    echo "$name: $group: $page_ row $row column $col is '$got', not '$text'" >&2
    failed=1
  fi
done <"$reference"
# Nothing but what the groups wrote.
for page_ in P1 P2 P3 P4 P5 P6 P7 P8 P9; do
  [[ $(wc -l <"$work/$page_.SCR") == 24 ]] || { echo "$name: $page_ is not 24 lines" >&2; failed=1; }
done
for group in "${groups[@]}"; do printf '%s %-16s %s\n' "$terminal" "$group" "${verdict[$group]}"; done
((failed == 0)) || fail "keys went wrong"
echo "$name: ok"
