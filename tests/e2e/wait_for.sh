# wait_for WHAT COMMAND...: runs COMMAND until it succeeds, every
# $wait_step seconds (0.05 unless set) for up to 200 tries, and calls the
# sourcing script's `fail` with "timed out waiting for WHAT" if it never does.
wait_for() {
  local what=$1
  shift
  for ((i = 0; i < 200; i++)); do
    if "$@"; then return 0; fi
    sleep "${wait_step:-0.05}"
  done
  fail "timed out waiting for $what"
}
