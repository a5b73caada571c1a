#!/usr/bin/env bash
# The program's answers that need no terminal: --help and --version print and
# succeed; without a terminal on stdin and stdout it says so and exits 2,
# writing nothing to stdout (no escape sequence reaches a pipe); an unknown
# option is wrong usage (status 2).
#
# Usage: command_line.sh PATH/TO/tessellographer
set -uo pipefail
program=${1:?usage: command_line.sh PATH/TO/tessellographer}
fail() {
  echo "command_line.sh: FAIL: $*" >&2
  exit 1
}

out=$("$program" --help </dev/null) || fail "--help did not succeed"
[[ $out == *"Usage: tessellographer [M|C] [FILE]"* ]] || fail "--help printed '$out'"
out=$("$program" --version </dev/null) || fail "--version did not succeed"
[[ $out =~ ^tessellographer\ [0-9] ]] || fail "--version printed '$out'"

for args in "" "M" "C picture.scr"; do
  # shellcheck disable=SC2086 # the words are meant to split
  out=$("$program" $args </dev/null 2>"${TMPDIR:-/tmp}/tg_cli_err.$$")
  status=$?
  err=$(cat "${TMPDIR:-/tmp}/tg_cli_err.$$")
  rm -f "${TMPDIR:-/tmp}/tg_cli_err.$$"
  [[ $status == 2 ]] || fail "without a terminal ($args) the status was $status, not 2"
  [[ -z $out ]] || fail "without a terminal ($args) it wrote to stdout: '$out'"
  [[ $err == *"must be a terminal"* ]] || fail "without a terminal ($args) it said '$err'"
done
# An unknown option is wrong usage, before any terminal is looked at.
for args in "--bogus" "--bogus pic.scr" "--exporter utf8 pic.scr"; do
  # shellcheck disable=SC2086 # the words are meant to split
  out=$("$program" $args </dev/null 2>"${TMPDIR:-/tmp}/tg_cli_err.$$")
  status=$?
  err=$(cat "${TMPDIR:-/tmp}/tg_cli_err.$$")
  rm -f "${TMPDIR:-/tmp}/tg_cli_err.$$"
  [[ $status == 2 ]] || fail "'$args' ended with status $status, not 2"
  [[ -z $out ]] || fail "'$args' wrote to stdout: '$out'"
  [[ $err == "tessellographer: unknown option '${args%% *}'"*"Usage: tessellographer [M|C] [FILE]"* ]] ||
    fail "'$args' said '$err'"
done
echo "command_line.sh: ok"
