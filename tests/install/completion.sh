#!/usr/bin/env bash
# The bash completion, loaded as bash-completion loads it, offers at each
# point of the command line what the program takes there.
#
# Usage: completion.sh COMPLETION
set -uo pipefail
completion=$(realpath "${1:?usage: completion.sh COMPLETION}")
framework=/usr/share/bash-completion/bash_completion
[[ -r $framework ]] || { echo "completion.sh: FAIL: $framework is missing (./test.sh installs bash-completion)" >&2; exit 1; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tg_completion.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/art"
touch "$scratch/logo.scr" "$scratch/pic.png" "$scratch/notes.txt"

# Each case: the command line up to the cursor, a tab, the words offered
# (sorted, blank-separated; empty when nothing is offered).
cases=$(cat <<'CASES'
tessellographer 	C M art logo.scr notes.txt pic.png
tessellographer l	logo.scr
tessellographer -	--export --help --import --version -h
tessellographer --ex	--export
tessellographer M 	art logo.scr notes.txt pic.png
tessellographer c n	notes.txt
tessellographer M logo.scr 	
tessellographer logo.scr 	
tessellographer --version 	
tessellographer --export 	ans png utf8
tessellographer --export u	utf8
tessellographer --import 	ans utf8
tessellographer --export utf8 -	--trim
tessellographer --export utf8 --trim -	
tessellographer --export utf8 --trim 	art logo.scr notes.txt pic.png
tessellographer --export utf8 logo.scr 	art logo.scr notes.txt pic.png
tessellographer --export utf8 logo.scr out.txt 	
tessellographer --export ans -	--author --group --title
tessellographer --export ans --title -	
tessellographer --export ans --title 	
tessellographer --export ans --title Art --gr	--group
tessellographer --export ans --title Art -	--author --group
tessellographer --export ans --author me --group us logo.scr 	art logo.scr notes.txt pic.png
tessellographer --export png -	--columns-9 --font
tessellographer --export png --columns-9 -	--font
tessellographer --export png --font 	80x25 80x50 terminus
tessellographer --export png --font 80x	80x25 80x50
tessellographer --export png --font vga 	art logo.scr notes.txt pic.png
tessellographer --export png --font vga logo.scr 	art pic.png
tessellographer --export png logo.scr out.png -	--columns-9 --font
tessellographer --export png logo.scr out.png 	
tessellographer --export gif 	
tessellographer --import utf8 -	--from --strict
tessellographer --import utf8 --from 	
tessellographer --import utf8 --from 3,5 -	--strict
tessellographer --import utf8 --from 3,5 	art logo.scr notes.txt pic.png
tessellographer --import utf8 notes.txt --strict 	art logo.scr notes.txt pic.png
tessellographer --import utf8 notes.txt new.scr 	
tessellographer --import ans -	--from
tessellographer --import ans --from 1,1 -	
tessellographer --import ans art.ans 	art logo.scr notes.txt pic.png
tessellographer --import ans art.ans new.scr 	
CASES
)

failures=0
while IFS=$'\t' read -r line expected; do
  actual=$(cd "$scratch" && LINE=$line bash --norc --noprofile -c '
    source "$1" || exit 1
    source "$2" || exit 1
    read -r -a COMP_WORDS <<<"$LINE"
    [[ $LINE == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$LINE
    COMP_POINT=${#LINE}
    COMPREPLY=()
    _tessellographer tessellographer "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    ((${#COMPREPLY[@]})) && printf "%s\n" "${COMPREPLY[@]}" | sort | paste -sd" "
  ' completion "$framework" "$completion" 2>&1)
  if [[ $actual != "$expected" ]]; then
    echo "completion.sh: FAIL: '$line' offers '$actual', not '$expected'" >&2
    failures=$((failures + 1))
  fi
done <<<"$cases"
((failures == 0)) || exit 1
echo "completion.sh: ok"
