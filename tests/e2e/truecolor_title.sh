#!/usr/bin/env bash
# The title page in a real terminal that shows 24-bit colour exactly (st),
# under Xvfb, as a picture of its window: with COLORTERM=truecolor its blue
# and its yellow are the VGA's (#0000AA, #FFFF55); without, they are the
# terminal's own palette's, which the program then does not override.
#
# Exits 77 (skipped), with the reason, when st is not installed or no X
# server starts.
#
# Usage: truecolor_title.sh PATH/TO/tessellographer
set -uo pipefail
export LC_ALL=C.UTF-8

program=${1:?usage: truecolor_title.sh PATH/TO/tessellographer}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
name=truecolor_title
work=$(mktemp -d)
fail() {
  echo "$name: FAIL: $*" >&2
  x11_picture "$name-failure"
  exit 1
}
# shellcheck source=tests/e2e/x11_lib.sh
source "$here/x11_lib.sh"
trap 'x11_cleanup; rm -rf "$work"' EXIT

for tool in Xvfb xdotool xwd convert; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (./test.sh installs it)"
done
command -v st >/dev/null || { echo "$name: SKIPPED: st is not installed"; exit 77; }
[[ -x $program ]] || fail "no program at '$program'"
x11_start_server || { echo "$name: SKIPPED: $x11_why"; exit 77; }
export HOME=$work

# The colours of the window of process $1, most pixels first: "count RRGGBB".
colours() {
  local window
  window=$(x11_window_of "$1") || return 1
  xwd -id "$window" -silent 2>/dev/null | convert xwd:- -format %c histogram:info:- 2>/dev/null |
    sed -n 's/^ *\([0-9]*\):.*#\([0-9A-F]\{6\}\).*/\1 \2/p' | sort -rn
}
has() { grep -q " $2\$" <<<"$1"; }
# drawn COLOURS [COLOUR...]: the window of the title page is the most of the
# picture, and every COLOUR is in it.
drawn() {
  local seen=$1 colour top
  shift
  top=$(head -1 <<<"$seen" | cut -d' ' -f2)
  [[ -n $top && $top != 000000 ]] || return 1
  for colour; do has "$seen" "$colour" || return 1; done
}
# COLORTERM VALUE [COLOUR...]: shows the title page and prints its window's
# colours once it is drawn with every COLOUR, or after a minute (a loaded
# machine) without.
title_page_colours() {
  COLORTERM=$1 x11_run st -g 80x25 -e "$program" 2>>"$work/st.log"
  local pid=$x11_pid deadline=$((SECONDS + 60)) seen=""
  shift
  while ((SECONDS <= deadline)); do
    seen=$(colours "$pid")
    drawn "$seen" "$@" && break
    sleep 0.2
  done
  echo "$seen"
  kill "$pid"
}

vga=$(title_page_colours truecolor 0000AA FFFF55)
[[ -n $vga ]] || fail "no picture of the title page"
[[ $(head -1 <<<"$vga" | cut -d' ' -f2) == 0000AA ]] ||
  fail "the window is not the VGA's blue: $(head -3 <<<"$vga" | tr '\n' ' ')"
has "$vga" FFFF55 || fail "no text in the VGA's yellow: $(head -5 <<<"$vga" | tr '\n' ' ')"

palette=$(title_page_colours "")
[[ -n $palette ]] || fail "no picture of the title page in 16 colours"
! has "$palette" 0000AA || fail "the VGA's blue without COLORTERM"
! has "$vga" "$(head -1 <<<"$palette" | cut -d' ' -f2)" || fail "the palette's blue under truecolor"
echo "$name: ok (window $(head -1 <<<"$vga" | cut -d' ' -f2) with COLORTERM=truecolor," \
  "$(head -1 <<<"$palette" | cut -d' ' -f2) without)"
