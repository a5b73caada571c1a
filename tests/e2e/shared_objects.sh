#!/usr/bin/env bash
# The program links no image library, and neither the running editor nor a
# running text conversion maps one: libansilove, with the image library and
# the X11 and codec libraries it brings, is opened by --export png alone.
# ICU, the Unicode data, is opened by the imports alone.
# Checked on what the dynamic linker lists (ldd) and on what the running
# processes really map (/proc/PID/maps).
#
# Usage: shared_objects.sh PATH/TO/tessellographer
set -uo pipefail
program=${1:?usage: shared_objects.sh PATH/TO/tessellographer}
source "$(dirname "$0")/tmux_lib.sh"

# Image, font and X libraries: none may be there before a picture is drawn.
image_libraries='lib(ansilove|gd|X11|xcb|png16|jpeg|tiff|webp|heif|avif|freetype|fontconfig|aom|dav1d|x265)[.-]'

# check_clean WHAT LIST: fails when LIST (one shared object a line) holds one.
check_clean() {
  local found
  found=$(grep -E "$image_libraries" <<<"$2")
  [[ -z $found ]] || fail "$1 holds image libraries:"$'\n'"$found"
}
mapped() { awk '$6 ~ /\.so/ { print $6 }' "/proc/$1/maps" | sort -u; }

linked=$(ldd "$program") || fail "ldd $program failed"
[[ $linked == *libc.so* ]] || fail "ldd lists no C library: $linked"
check_clean "ldd $program" "$linked"

# The editor, up and showing its title page.
start_session "$program"
wait_for "the title page" shows "Tessellographer - Version"
pid=$(tmux_ display -p -t tg '#{pane_pid}')
objects=$(mapped "$pid")
[[ $objects == *libc.so* ]] || fail "the editor (pid $pid) maps no C library?"$'\n'"$objects"
check_clean "the running editor's mappings" "$objects"
# Nor the Unicode data, which only the imports open.
! grep -q libicu <<<"$objects" || fail "the running editor maps ICU:"$'\n'"$(grep libicu <<<"$objects")"

# A conversion, waiting for the rest of its input.
mkfifo "$work/input"
"$program" --import utf8 - "$work/imported.scr" <"$work/input" 2>/dev/null &
converter=$!
exec 3>"$work/input"
printf 'half a line' >&3
# Started, and asleep in its read: everything it links is mapped by then.
reading() {
  [[ $(readlink "/proc/$converter/exe") == "$program" ]] &&
    [[ $(awk '{ print $3 }' "/proc/$converter/stat") == S ]]
}
wait_for "the conversion to wait for its input" reading
objects=$(mapped "$converter")
[[ $objects == *libc.so* ]] || fail "the conversion maps no C library?"$'\n'"$objects"
check_clean "the running conversion's mappings" "$objects"
grep -q libicuuc <<<"$objects" || fail "the import does not map ICU's library:"$'\n'"$objects"
exec 3>&-
wait "$converter" || fail "the conversion ended with status $?"
echo "shared_objects.sh: ok"
