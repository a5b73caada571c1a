# shellcheck shell=bash
# What the tests that type into real terminal windows share: an X server of
# their own, the window of a process found by its pid, the keyboard focus,
# and a picture of the screen when something fails.
#
# The sourcing script defines fail() and sets `work` (a directory of its
# own, removed at the end) before calling these; x11_cleanup belongs in its
# EXIT trap.

x11_server=""
x11_clients=()

# x11_start_server: an Xvfb on a display it picks itself; DISPLAY is set.
# Returns 1, with the reason in x11_why, when no server starts.
x11_start_server() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  x11_server=$!
  local i
  for ((i = 0; i < 100; i++)); do
    [[ -s $work/display ]] && break
    kill -0 "$x11_server" 2>/dev/null || break
    sleep 0.1
  done
  if [[ ! -s $work/display ]]; then
    x11_why="Xvfb did not start: $(head -c 300 "$work/xvfb.log")"
    return 1
  fi
  export DISPLAY=":$(cat "$work/display")"
}

# x11_run COMMAND...: starts an X client in the background and remembers it
# for x11_cleanup; its pid is in x11_pid.
x11_run() {
  "$@" &
  x11_pid=$!
  x11_clients+=("$x11_pid")
}

# x11_window_of PID: prints the id of the mapped window that process PID (or
# a child of it) owns; fails when there is none yet.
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

# x11_focus WINDOW: gives the window the keyboard focus and raises it.
x11_focus() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1" >/dev/null 2>&1
}

# x11_numlock_off: Num Lock off, whatever an earlier key left it at.
x11_numlock_off() {
  if xset q 2>/dev/null | grep -q 'Num Lock: *on'; then xdotool key Num_Lock; fi
}

# x11_picture NAME: a PNG of the whole X screen in the current directory,
# named after the test; says where.
x11_picture() {
  if [[ -n ${DISPLAY:-} ]] && command -v xwd >/dev/null && command -v convert >/dev/null; then
    xwd -root -silent | convert xwd:- "png:$1.png" 2>/dev/null &&
      echo "the X screen: $(pwd)/$1.png" >&2
  fi
}

x11_cleanup() {
  local pid
  for pid in "${x11_clients[@]}"; do
    pkill -P "$pid" 2>/dev/null
    kill "$pid" 2>/dev/null
  done
  [[ -n $x11_server ]] && kill "$x11_server" 2>/dev/null
  wait 2>/dev/null
  return 0
}
