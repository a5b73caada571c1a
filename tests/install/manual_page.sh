#!/usr/bin/env bash
# The manual page: mandoc's lint finds nothing above style level, man-db and
# groff render it without a warning, it has the sections a manual page of a
# command has, its footer carries the project's version, and it documents
# the same options that the bash completion offers.
#
# Usage: manual_page.sh PAGE COMPLETION VERSION
set -uo pipefail
page=${1:?usage: manual_page.sh PAGE COMPLETION VERSION}
completion=${2:?usage: manual_page.sh PAGE COMPLETION VERSION}
version=${3:?usage: manual_page.sh PAGE COMPLETION VERSION}
failures=0
fail() {
  echo "manual_page.sh: FAIL: $*" >&2
  failures=$((failures + 1))
}
for tool in mandoc man; do
  command -v "$tool" >/dev/null || { echo "manual_page.sh: FAIL: $tool is missing (./test.sh installs it)" >&2; exit 1; }
done

# -W warning: report warnings, errors and unsupported input, not style hints.
lint=$(mandoc -T lint -W warning "$page" 2>&1)
status=$?
[[ $status == 0 && -z $lint ]] || fail "mandoc -T lint (status $status):"$'\n'"$lint"

# How man shows it, with groff's warnings on (as lintian checks pages).
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "man -l reports:"$'\n'"$warnings"
text=$(LC_ALL=C.UTF-8 MANWIDTH=80 MAN_KEEP_FORMATTING= man -l "$page" 2>/dev/null | col -bx)
[[ -n $text ]] || fail "man -l shows nothing"

for heading in NAME SYNOPSIS DESCRIPTION ENVIRONMENT FILES "EXIT STATUS" EXAMPLES; do
  grep -qx "$heading" <<<"$text" || fail "no section $heading"
done
for mode in "Main mode" "Graphics input" "Line-draw mode" "File menu" \
  "Special box menu and box editor" "Export" "Help" "Command-line export and import"; do
  grep -qx "   $mode" <<<"$text" || fail "no subsection '$mode'"
done

# The footer names the version the program reports.
footer=$(tail -n 1 <<<"$text")
[[ $footer == "Tessellographer $version "* ]] || fail "the footer is '$footer', not of version $version"

# The command line as the program takes it.
# A form too long for one line goes on, indented, on the next: join them.
synopsis=$(sed -n '/^SYNOPSIS$/,/^DESCRIPTION$/p' <<<"$text" | sed 's/^ *//' |
  awk '/^tessellographer / && form != "" { print form; form = "" }
       /^tessellographer / { form = $0; next }
       form != "" && /./ { form = form " " $0; next }
       { if (form != "") print form; form = ""; print }
       END { if (form != "") print form }')
while IFS= read -r form; do
  grep -qxF "$form" <<<"$synopsis" || fail "the synopsis lacks '$form'"
done <<'FORMS'
tessellographer [M | C] [file]
tessellographer --export utf8 [--trim] screen [out]
tessellographer --export ans [--title text] [--author text] [--group text] screen [out]
tessellographer --export png [--font name] [--columns-9] screen out.png
tessellographer --import utf8 [--strict] [--from line,column] text out
tessellographer --import ans [--from row,column] art out
tessellographer --help | -h
tessellographer --version
FORMS

exit_status=$(sed -n '/^EXIT STATUS$/,/^EXAMPLES$/p' <<<"$text")
for status in 0 1 2 3 4; do
  grep -qE "^     $status +[A-Z]" <<<"$exit_status" || fail "EXIT STATUS does not explain status $status"
done
for name in NO_COLOR TERM LANG LC_ALL LC_CTYPE XDG_STATE_HOME; do
  sed -n '/^ENVIRONMENT$/,/^FILES$/p' <<<"$text" | grep -qw "$name" || fail "ENVIRONMENT does not name $name"
done
for name in RESCUE.SCR 'name~' 'Screen files' 'Export files'; do
  sed -n '/^FILES$/,/^EXIT STATUS$/p' <<<"$text" | grep -qF "$name" || fail "FILES does not describe '$name'"
done

# The page and the completion know the same long options.
page_options=$(grep -oE -- '--[a-z0-9][a-z0-9-]*' <<<"$synopsis" | sort -u)
completion_options=$(grep -v '^#' "$completion" | grep -oE -- '--[a-z0-9][a-z0-9-]*' | sort -u)
[[ $page_options == "$completion_options" ]] ||
  fail "options differ between the page (-) and the completion (+):"$'\n'"$(diff <(echo "$page_options") <(echo "$completion_options"))"

((failures == 0)) || exit 1
echo "manual_page.sh: ok"
