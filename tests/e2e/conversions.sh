#!/usr/bin/env bash
# The conversions as a user runs them, without a terminal: UTF-8 text that
# iconv accepts and that imports back byte for byte, text art from elsewhere
# that comes in as close to itself as code page 437 allows and says what
# could not, ANSI art that the ansilove viewer draws at the size of our own
# picture and that imports back with its SAUCE fields, and bad input that
# gets one line on stderr, the exit status agreed for it, and no file.
#
# Usage: conversions.sh PATH/TO/tessellographer
set -uo pipefail
program=$(realpath "${1:?usage: conversions.sh PATH/TO/tessellographer}")
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
failures=0
fail() {
  echo "conversions.sh: FAIL: $*" >&2
  failures=$((failures + 1))
}

# tg ARGS...: runs the program with no terminal and no TERM; leaves the
# status in $status, stdout in out.txt and stderr in err.txt.
tg() {
  env -u TERM "$program" "$@" </dev/null >out.txt 2>err.txt
  status=$?
}

# The width and height of a PNG file, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'
}

# A saved screen file of 24 lines of 80 characters, cycling through every
# code a screen file can hold as itself (all but 0, 10, 13 and 26).
make_every_code_screen() {
  local codes=() line row col n=0
  for ((c = 1; c < 256; c++)); do
    ((c == 10 || c == 13 || c == 26)) || codes+=("$c")
  done
  : >"$1"
  for ((row = 0; row < 24; row++)); do
    line=""
    for ((col = 0; col < 80; col++)); do
      line+=$(printf '\\%03o' "${codes[n % ${#codes[@]}]}")
      n=$((n + 1))
    done
    printf '%b\r\n' "$line" >>"$1"
  done
}

make_every_code_screen every.scr
[[ $(stat -c %s every.scr) == 1968 ]] || fail "the test screen is not 1968 bytes"

# --- UTF-8 text -------------------------------------------------------------
for trim in "" "--trim"; do
  # shellcheck disable=SC2086 # an empty option is no word
  tg --export utf8 $trim every.scr
  [[ $status == 0 ]] || fail "utf8 export $trim: status $status: $(cat err.txt)"
  [[ ! -s err.txt ]] || fail "utf8 export $trim said: $(cat err.txt)"
  iconv -f UTF-8 -t UTF-32LE out.txt >text32 || fail "iconv refused the utf8 export $trim"
  [[ $(wc -l <out.txt) == 24 ]] || fail "utf8 export $trim has $(wc -l <out.txt) lines"
  [[ $(stat -c %s text32) == $((24 * 81 * 4)) ]] ||
    fail "utf8 export $trim is not 24 lines of 80 characters"
  # Round trip: the text imports back to the same screen file, byte for byte.
  cp out.txt every.txt
  tg --import utf8 every.txt back.scr
  [[ $status == 0 ]] || fail "utf8 import $trim: status $status: $(cat err.txt)"
  cmp -s every.scr back.scr || fail "export $trim and import did not give back the screen file"
done

# Through pipes: "-" reads standard input, a missing OUT writes standard output.
env -u TERM "$program" --export utf8 --trim - <every.scr |
  env -u TERM "$program" --import utf8 - - >piped.scr 2>err.txt || fail "the pipe failed: $(cat err.txt)"
cmp -s every.scr piped.scr || fail "the round trip through pipes changed the screen"

# A blank screen trims to nothing.
printf 'x\r\n' >one.scr
tg --export utf8 --trim one.scr
[[ $(cat out.txt) == "x" ]] || fail "--trim of one x gave '$(cat out.txt)'"

# --- ANSI art and PNG ----------------------------------------------------------
tg --export ans every.scr art.ans
[[ $status == 0 ]] || fail "ans export: status $status: $(cat err.txt)"
[[ $(head -c 7 <(tail -c 128 art.ans)) == "SAUCE00" ]] || fail "art.ans does not end with SAUCE"
# The codes the viewer acts on are named, each on a line of its own.
grep -q '^every.scr:1:9: code 9 ' err.txt || fail "the replaced tab was not named: $(head -2 err.txt)"
# SOURCE_DATE_EPOCH fixes the SAUCE date, so that a screen always gives the same file.
SOURCE_DATE_EPOCH=86400 "$program" --export ans every.scr dated.ans 2>/dev/null
[[ $(tail -c 128 dated.ans | head -c 90 | tail -c 8) == 19700102 ]] ||
  fail "the SAUCE date is '$(tail -c 128 dated.ans | head -c 90 | tail -c 8)', not 19700102"
tg --export png every.scr ours.png
[[ $status == 0 ]] || fail "png export: status $status: $(cat err.txt)"
[[ $(png_size ours.png) == 640x384 ]] || fail "our picture is $(png_size ours.png)"
if command -v ansilove >/dev/null; then
  timeout 120 ansilove -q -o viewer.png art.ans >viewer.txt 2>&1 || fail "ansilove: $(cat viewer.txt)"
  [[ $(png_size viewer.png) == "$(png_size ours.png)" ]] ||
    fail "ansilove drew $(png_size viewer.png), we drew $(png_size ours.png)"
else
  fail "ansilove is not installed"
fi
tg --export png --columns-9 every.scr nine.png
[[ $(png_size nine.png) == 720x384 ]] || fail "--columns-9 gave $(png_size nine.png)"
tg --export png every.scr --font=80x50 small.png
[[ $(png_size small.png) == 640x192 ]] || fail "--font=80x50 gave $(png_size small.png)"

# --- Bad input ------------------------------------------------------------------
mkdir adir
mkfifo fifo
printf 'keep me' >kept.scr
printf 'ab\xffcd\n' >latin1.txt
head -c 4096 "$program" >binary.dat
printf 'hi \xe2\x98\x83 x\n' >snowman.txt
printf '\xe2\x94\x8f\xe2\x94\x93\n' >heavy.txt

# args | status | what the one line on stderr holds | a file that must not appear
cases=(
  "--export utf8 adir|1|tessellographer: adir: Is a directory|"
  "--export utf8 missing.scr|1|tessellographer: missing.scr: No such file or directory|"
  "--export utf8 fifo|1|tessellographer: fifo: Not an ordinary file|"
  "--export gif every.scr|2|unknown format 'gif'|"
  "--export|2|--export needs a format|"
  "--import utf8 every.txt|2|needs an output file|"
  "--export utf8 --strict every.scr|2|'--strict' does not go with --export utf8|"
  "--export png --font topaz every.scr t.png|2|unknown font 'topaz'|t.png"
  "--export utf8 --bogus every.scr|2|unknown option '--bogus'|"
  "--export utf8 every.scr adir|1|tessellographer: adir: Is a directory|"
  "--export ans every.scr nodir/art.ans|1|nodir/art.ans: No such file or directory|"
  "--export png every.scr /dev/null|1|/dev/null: Not an ordinary file|"
  "--import utf8 latin1.txt l.scr|1|latin1.txt:1:3: invalid UTF-8; nothing written|l.scr"
  "--import utf8 binary.dat b.scr|1|binary.dat:1:|b.scr"
  "--import utf8 adir d.scr|1|tessellographer: adir: Is a directory|d.scr"
  "--import utf8 --strict snowman.txt s.scr|3|snowman.txt:1:4: ☃ U+2603 SNOWMAN: no code page 437 shape comes near; nothing written|s.scr"
  "--import utf8 --strict snowman.txt kept.scr|3|snowman.txt:1:4: ☃ U+2603|"
  "--import utf8 --strict heavy.txt h.scr|3|heavy.txt:1:1: ┏ U+250F BOX DRAWINGS HEAVY DOWN AND RIGHT: no code page 437 form (╔ (201) is nearest); nothing written|h.scr"
  "--import utf8 --from 0,1 heavy.txt h.scr|2|--from takes LINE,COLUMN, both from 1, not '0,1'|h.scr"
  "--import utf8 --from x heavy.txt h.scr|2|--from takes LINE,COLUMN|h.scr"
  "--import utf8 --from|2|--from needs LINE,COLUMN|"
  "--export utf8 --from 2,2 every.scr|2|'--from' does not go with --export utf8|"
  "--import ans|2|--import ans needs an ANSI art file|"
  "--import ans --strict art.ans x.scr|2|'--strict' does not go with --import ans|x.scr"
  "--import ans missing.ans x.scr|1|tessellographer: missing.ans: No such file or directory|x.scr"
  "--export ans every.scr --group|2|--group needs a text|"
  "--export ans --group ☃ every.scr t.ans|2|--group holds U+2603, which a SAUCE field cannot show in code page 437|t.ans"
  "--export utf8 --title x every.scr|2|'--title' does not go with --export utf8|"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r args want_status want_err absent <<<"$entry"
  # shellcheck disable=SC2086 # the words are meant to split
  tg $args
  [[ $status == "$want_status" ]] || fail "'$args': status $status, not $want_status"
  [[ $(wc -l <err.txt) == 1 ]] || fail "'$args': $(wc -l <err.txt) lines on stderr: $(cat err.txt)"
  [[ $(cat err.txt) == *"$want_err"* ]] || fail "'$args' said '$(cat err.txt)'"
  [[ ! -s out.txt ]] || fail "'$args' wrote to stdout"
  [[ -z $absent || ! -e $absent ]] || fail "'$args' wrote $absent"
done
[[ $(cat kept.scr) == "keep me" ]] || fail "a refused import changed the file it would replace"
[[ -z $(find . -name '.*.tmp') ]] || fail "a temporary file was left behind"

# A character with no code page 437 shape near becomes a blank: status 3, file written.
tg --import utf8 snowman.txt snow.scr
[[ $status == 3 ]] || fail "the snowman import: status $status, not 3"
[[ $(cat err.txt) == "snowman.txt:1:4: ☃ U+2603 SNOWMAN, once: no code page 437 shape comes near; left blank" ]] ||
  fail "the snowman import said '$(cat err.txt)'"
[[ $(head -c 6 snow.scr) == "hi   x" && $(stat -c %s snow.scr) == 1968 ]] ||
  fail "the snowman import wrote '$(head -c 6 snow.scr)'"

# --- Text art from elsewhere ---------------------------------------------------
# A banner in heavy lines, a rounded box, curly quotes and a dash, an accent
# that combines, a wide character and a tab come in as close to themselves
# as code page 437 allows, each character said once; everything found a
# shape, so the status is 0.
printf '%s\n' '┏━━━━┓ ╭──╮' '┃ hi ┃ │“—”│' '┗━━━━┛ ╰──╯' >banner.txt
printf 'cafe\xcc\x81\t\xef\xbc\xa1|\n' >>banner.txt
tg --import utf8 banner.txt banner.scr
[[ $status == 0 ]] || fail "the banner import: status $status: $(cat err.txt)"
tg --export utf8 --trim banner.scr
want=$'╔════╗ ┌──┐\n║ hi ║ │"-"│\n╚════╝ └──┘\ncafé    A |'
[[ $(cat out.txt) == "$want" ]] || fail "the banner came in as '$(cat out.txt)'"
tg --import utf8 banner.txt banner.scr
grep -qxF 'banner.txt:1:2: ━ U+2501 BOX DRAWINGS HEAVY HORIZONTAL, 8 times: drawn as ═ (205)' err.txt ||
  fail "the heavy line was not said once with its count: $(head -3 err.txt)"
[[ $(grep -c ': ━ U+2501' err.txt) == 1 ]] || fail "the heavy line was said more than once"
grep -q 'U+0301' err.txt && fail "the composed accent was reported: $(grep U+0301 err.txt)"
# Lines after the 24th and columns after the 80th are said in a line each.
{ for ((i = 1; i <= 30; i++)); do printf 'line %d %s\n' "$i" "$( ((i == 3)) && printf '%090d' 0)"; done; } >tall.txt
tg --import utf8 tall.txt tall.scr
[[ $status == 0 ]] || fail "the tall import: status $status"
grep -qF 'tall.txt: lines 25 to 30 are below the 24 lines taken (from line 1)' err.txt ||
  fail "the lines below were not said: $(cat err.txt)"
grep -qF 'tall.txt: columns 81 to 97 of line 3 are right of the 80 columns taken' err.txt ||
  fail "the columns right were not said: $(cat err.txt)"
[[ $(wc -l <err.txt) == 2 ]] || fail "the tall import said $(wc -l <err.txt) lines"
tg --import utf8 --from 7,6 tall.txt tall.scr
tg --export utf8 --trim tall.scr
[[ $(head -1 out.txt) == "7" && $(sed -n 24p out.txt) == "30" ]] ||
  fail "--from 7,6 took '$(head -1 out.txt)' to '$(sed -n 24p out.txt)'"

# A screen file with line feeds alone still reads as one long line, with a hint.
printf 'a\nb\n' >lines.txt
tg --export utf8 --trim lines.txt
[[ $status == 0 && $(cat out.txt) == "a◙b◙" ]] || fail "lines.txt exported as '$(cat out.txt)'"
grep -qF 'lines.txt: lines end in line feeds alone' err.txt && grep -qF -- '--import utf8 reads such text as lines' err.txt ||
  fail "no hint for line feeds alone: $(cat err.txt)"
tg --export utf8 --trim every.scr
grep -q 'line feeds alone' err.txt && fail "a saved screen got the hint: $(cat err.txt)"

# --- ANSI art in -----------------------------------------------------------------
tg --export ans --title "Heavy ━ banner and a title too long for it" --author "Zoë" --group G every.scr titled.ans
[[ $status == 0 ]] || fail "ans export with SAUCE fields: status $status: $(cat err.txt)"
grep -qF -- '--title cut to its first 35 characters: "Heavy ═ banner and a title too long"' err.txt ||
  fail "the cut title was not said: $(grep title err.txt)"
tg --import ans titled.ans titled.scr
[[ $status == 0 ]] || fail "ans import: status $status: $(cat err.txt)"
grep -qxF 'tessellographer: titled.ans: SAUCE title "Heavy ═ banner and a title too long", author "Zoë", group "G"' err.txt ||
  fail "the SAUCE fields were not said: $(cat err.txt)"
example=/usr/share/doc/ansilove/examples/nail/n-silove.ans
if [[ -f $example ]]; then
  tg --import ans "$example" nail.scr
  [[ $status == 0 && $(stat -c %s nail.scr) == 1968 ]] || fail "the example: status $status: $(cat err.txt)"
  [[ $(grep -c 'colours and blinking dropped' err.txt) == 1 ]] || fail "colours were not said once: $(cat err.txt)"
  grep -qF "rows 25 to 34 are below the 24 rows taken (from row 1)" err.txt ||
    fail "the rows below were not said: $(cat err.txt)"
else
  fail "$example is missing"
fi

# A full disk on standard output is an error, not a success.
env -u TERM "$program" --export utf8 every.scr >/dev/full 2>err.txt
status=$?
[[ $status == 1 && $(cat err.txt) == *"standard output: No space left on device"* ]] ||
  fail "a full standard output gave status $status: $(cat err.txt)"

# --help names the six commands.
tg --help
for command in "--export utf8 [--trim] SCREEN [OUT]" \
  "--export ans [--title T] [--author A] [--group G] SCREEN [OUT]" \
  "--export png [--font NAME] [--columns-9] SCREEN OUT.png" \
  "--import utf8 [--strict] [--from LINE,COLUMN] TEXT OUT" "--import ans [--from ROW,COLUMN] ART OUT"; do
  grep -qF -- "$command" out.txt || fail "--help does not show '$command'"
done

((failures == 0)) || exit 1
echo "conversions.sh: ok"
