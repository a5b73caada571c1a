# wait_for WHAT COMMAND...: runs COMMAND until it succeeds, every $wait_step
# seconds (0.05 unless set), for up to $wait_limit seconds (60 unless set).
# The bound is a time, not a number of tries, and a generous one: on a
# loaded machine a program may take many seconds to start, and only a wait
# that ends without the condition is a failure. When it gives up it calls the
# sourcing script's `fail` (which shows the screen) with the command and
# what it printed on standard output the last time. (Standard error is left
# alone: a `fail` called inside COMMAND must be heard.)
wait_for() {
  local what=$1 deadline=$((SECONDS + ${wait_limit:-60})) last
  shift
  last=$(mktemp -p "${work:?}")  # one of its own: waits may nest
  while true; do
    # Not in a subshell: a command may set the caller's variables.
    if "$@" >"$last"; then
      rm -f "$last"
      return 0
    fi
    ((SECONDS <= deadline)) || break  # SECONDS counts whole seconds
    sleep "${wait_step:-0.05}"
  done
  local said
  said=$(head -c 2000 "$last")
  rm -f "$last"
  fail "timed out after ${wait_limit:-60} s waiting for $what ($*${said:+; it said: $said})"
}
