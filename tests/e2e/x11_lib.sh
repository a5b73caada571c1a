# shellcheck shell=bash
# What the tests that type into real terminal windows share: an X server of
# their own, the window of a process found by its pid, the keyboard focus,
# and, when something fails, a picture of the screen and the logs that say
# why.
#
# The sourcing script defines fail() and sets `work` (a directory of its
# own, removed at the end) before calling these; x11_cleanup belongs in its
# EXIT trap.
#
#   x11_start_server [SCREEN]    Xvfb on a display it picks itself; DISPLAY
#                                is set once it takes clients. Returns 1, with
#                                the reason in x11_why, when Xvfb ends first.
#   x11_run COMMAND...           an X client in the background; pid in x11_pid
#   x11_client NAME COMMAND...   the same, its standard error in
#                                $work/NAME.log, shown by x11_show
#   x11_window_of PID            the mapped window of PID or of a child of it
#   x11_wait_window NAME PID     waits for that window (in `window`); fails at
#                                once, with the client's log, if PID ends first
#   x11_focus WINDOW             gives WINDOW the keyboard focus
#   x11_picture NAME             a PNG of the screen, NAME.png, here
#   x11_show                     a picture, what each x11_client said, and the
#                                end of the server's log, for fail()
#
# The server never resets (-noreset). An X server resets when its last client
# leaves, and drops a client that is still connecting at that moment: an
# xdotool poll is such a last client, and an xterm starting meanwhile ended
# with "Can't open display" while the display was there all along. -audit 4
# puts each client's coming and going, with its pid, in the server's log.

# shellcheck source=tests/e2e/wait_for.sh
source "$(dirname "${BASH_SOURCE[0]}")/wait_for.sh"

x11_server=""
x11_clients=() # the pid of each client started
x11_named=()   # NAME:PID of each x11_client

# x11_running PID: the process is there and has not ended (a child that
# ended stays a zombie until waited for).
x11_running() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]
}

x11_display_or_gone() {
  (($(wc -l <"$work/display") >= 1)) || ! x11_running "$x11_server" # the number ends with a newline
}
x11_clients_taken_or_gone() { xdotool getdisplaygeometry 2>&1 || ! x11_running "$x11_server"; }

x11_start_server() {
  local screen=${1:-1280x1024x24}
  : >"$work/display"
  Xvfb -displayfd 3 -noreset -audit 4 -screen 0 "$screen" -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.log" &
  x11_server=$!
  wait_for "the X server's display number" x11_display_or_gone
  if ! x11_running "$x11_server"; then
    x11_why="Xvfb did not start: $(head -c 300 "$work/xvfb.log")"
    return 1
  fi
  export DISPLAY=":$(head -1 "$work/display")"
  wait_for "the X server on $DISPLAY to take a client" x11_clients_taken_or_gone
  x11_running "$x11_server" || fail "the X server on $DISPLAY ended at start"
}

x11_run() {
  "$@" &
  x11_pid=$!
  x11_clients+=("$x11_pid")
}

x11_client() {
  local name=$1
  shift
  x11_run "$@" 2>"$work/$name.log"
  x11_named+=("$name:$x11_pid")
}

x11_window_of() {
  local pid
  for pid in "$1" $(pgrep -P "$1"); do
    local id
    id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -1)
    if [[ -n $id ]]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

x11_window_or_gone() {
  window=$(x11_window_of "$1")
  [[ -n $window ]] || ! x11_running "$1"
}

x11_wait_window() {
  local name=$1 pid=$2 status=0
  window=""
  wait_for "the window of $name (pid $pid)" x11_window_or_gone "$pid"
  if [[ -z $window ]]; then
    wait "$pid" 2>/dev/null || status=$? # 127 in a subshell: not its child
    fail "$name (pid $pid) ended before its window came (status $status)"
  fi
}

# Raises the window too where a window manager can; --sync waits for the
# server, a bounded while.
x11_focus() {
  timeout 10 xdotool windowactivate --sync "$1" >/dev/null 2>&1 ||
    timeout 10 xdotool windowfocus --sync "$1" >/dev/null 2>&1
}

# x11_numlock_off: Num Lock off, whatever an earlier key left it at.
x11_numlock_off() {
  if xset q 2>/dev/null | grep -q 'Num Lock: *on'; then xdotool key Num_Lock; fi
}

x11_picture() {
  if [[ -n ${DISPLAY:-} ]] && command -v xwd >/dev/null && command -v convert >/dev/null; then
    xwd -root -silent | convert xwd:- "png:$1.png" 2>/dev/null &&
      echo "the X screen: $(pwd)/$1.png" >&2
  fi
}

x11_show() {
  local entry name pid
  x11_running "$x11_server" && x11_picture "$(basename "$0" .sh)-failure"
  for entry in "${x11_named[@]}"; do
    name=${entry%:*} pid=${entry##*:}
    echo "--- $name (pid $pid, $(x11_running "$pid" && echo running || echo ended)) said ---" >&2
    tail -n 40 "$work/$name.log" >&2
  done
  if [[ -n $x11_server ]]; then
    echo "--- the X server (pid $x11_server, $(x11_running "$x11_server" && echo running ||
      echo ended), display ${DISPLAY:-none}): the end of its log ---" >&2
    tail -n 40 "$work/xvfb.log" >&2
  fi
  echo "------------------" >&2
}

# Ends the clients (and what they started) and the server, and waits for
# them alone: the caller may have children of its own. Nothing in it may
# stop it half-way under set -e.
x11_cleanup() {
  local pid pids=("${x11_clients[@]}")
  for pid in "${x11_clients[@]}"; do
    pkill -P "$pid" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
  done
  if [[ -n $x11_server ]]; then
    kill "$x11_server" 2>/dev/null || true
    pids+=("$x11_server")
  fi
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  return 0
}
