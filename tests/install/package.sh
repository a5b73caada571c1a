#!/usr/bin/env bash
# Builds the Debian package as a user would (a release configure and build,
# then `cpack -G DEB`) in WORK_DIR, which later runs reuse, and checks it:
# the file name, the control fields (a Depends for every shared library the
# program links, as dpkg-shlibdeps works them out, and no other; libansilove
# recommended), the exact contents with owners and permissions, a stripped
# program that runs, the compressed manual page, the copyright file and the
# Debian changelog; then lintian, which must report neither an error nor a
# warning.
#
# Usage: package.sh SOURCE_DIR WORK_DIR VERSION DEBIAN_REVISION CXX_COMPILER GENERATOR
set -uo pipefail
# As a user whose umask lets the group write would build it.
umask 002
usage="usage: package.sh SOURCE_DIR WORK_DIR VERSION DEBIAN_REVISION CXX_COMPILER GENERATOR"
source_dir=${1:?$usage}
work_dir=${2:?$usage}
version=${3:?$usage}
revision=${4:?$usage}
cxx=${5:?$usage}
generator=${6:?$usage}
failures=0
fail() {
  echo "package.sh: FAIL: $*" >&2
  failures=$((failures + 1))
}
die() {
  echo "package.sh: FAIL: $*" >&2
  exit 1
}
for tool in cpack dpkg-deb dpkg-shlibdeps lintian readelf gzip; do
  command -v "$tool" >/dev/null || die "$tool is missing (./test.sh installs it)"
done

build=$work_dir/build
mkdir -p "$build"
log=$work_dir/build.log
{
  cmake -S "$source_dir" -B "$build" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
    -DTG_BUILD_TESTS=OFF -DCMAKE_CXX_COMPILER="$cxx" &&
    cmake --build "$build" -j2 &&
    rm -f "$build"/*.deb &&
    (cd "$build" && cpack -G DEB)
} >"$log" 2>&1 || { tail -n 40 "$log" >&2; die "the release build or cpack failed (log: $log)"; }

arch=$(dpkg --print-architecture)
debian_version=$version-$revision
deb=$build/tessellographer_${debian_version}_$arch.deb
[[ -f $deb ]] || die "cpack made $(cd "$build" && ls ./*.deb 2>/dev/null), not $(basename "$deb")"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == tessellographer ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$debian_version" ]] || fail "Version is '$(field Version)', not $debian_version"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture is '$(field Architecture)'"
[[ $(field Section) == editors ]] || fail "Section is '$(field Section)'"
[[ $(field Priority) == optional ]] || fail "Priority is '$(field Priority)'"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
description=$(field Description)
[[ $(head -n 1 <<<"$description") == "full-screen painter of code page 437 text screens" ]] ||
  fail "the synopsis is '$(head -n 1 <<<"$description")'"
(($(wc -l <<<"$description") >= 8)) || fail "the long description is missing or short"
[[ $(field Installed-Size) =~ ^[0-9]+$ ]] || fail "Installed-Size is '$(field Installed-Size)'"

# Depends holds the package of every shared library the program needs, and
# nothing else: the C and C++ runtime. libansilove, which --export png opens
# at run time, is recommended.
depends=$(field Depends)
program=$build/tessellographer
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[[ -n $needed ]] || fail "the program needs no shared library at all?"
grep -E 'ansilove|libgd' <<<"$needed" && fail "the program links an image library"
owners=()
for library in $needed; do
  path=$(ldconfig -p | awk -v lib="$library" '$1 == lib { print $NF; exit }')
  owner=$(dpkg -S "$(realpath "${path:-/nonexistent}")" 2>/dev/null || dpkg -S "$path" 2>/dev/null)
  owner=${owner%%:*}
  [[ -n $owner ]] || { fail "no package owns $library ($path)"; continue; }
  owners+=("$owner")
  [[ ", $depends," == *", $owner "* || ", $depends," == *", $owner,"* ]] ||
    fail "Depends ($depends) lacks $owner, which holds $library"
done
IFS=',' read -ra depended <<<"$depends"
for entry in "${depended[@]}"; do
  name=$(awk '{ print $1 }' <<<"$entry")
  [[ " ${owners[*]} " == *" $name "* ]] || fail "Depends names $name, which holds no library the program needs"
done
[[ ", $(field Recommends)," =~ ,\ libansilove1\ \(\>=\ [0-9][0-9.]*\), ]] ||
  fail "Recommends ($(field Recommends)) lacks libansilove1 (>= VERSION)"

# The library the conversions open at run time is recommended, by its package.
opened=$(grep -ao 'libicuuc\.so\.[0-9]*' "$program" | head -n 1)
if [[ -z $opened ]]; then
  fail "the program names no libicuuc it opens"
else
  path=$(ldconfig -p | awk -v lib="$opened" '$1 == lib { print $NF; exit }')
  owner=$(dpkg -S "$(realpath "${path:-/nonexistent}")" 2>/dev/null)
  owner=${owner%%:*}
  [[ -n $owner && ", $(field Recommends)," == *", $owner,"* ]] ||
    fail "Recommends ($(field Recommends)) lacks ${owner:-the package of $opened}, which the conversions open"
fi

# Contents: type, permissions, owner and path of every entry.
actual=$(dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }' | sort -k3)
expected=$(sort -k3 <<'LIST'
drwxr-xr-x root/root ./usr/
drwxr-xr-x root/root ./usr/bin/
-rwxr-xr-x root/root ./usr/bin/tessellographer
drwxr-xr-x root/root ./usr/share/
drwxr-xr-x root/root ./usr/share/bash-completion/
drwxr-xr-x root/root ./usr/share/bash-completion/completions/
-rw-r--r-- root/root ./usr/share/bash-completion/completions/tessellographer
drwxr-xr-x root/root ./usr/share/doc/
drwxr-xr-x root/root ./usr/share/doc/tessellographer/
-rw-r--r-- root/root ./usr/share/doc/tessellographer/README.md
-rw-r--r-- root/root ./usr/share/doc/tessellographer/changelog.Debian.gz
-rw-r--r-- root/root ./usr/share/doc/tessellographer/copyright
drwxr-xr-x root/root ./usr/share/lintian/
drwxr-xr-x root/root ./usr/share/lintian/overrides/
-rw-r--r-- root/root ./usr/share/lintian/overrides/tessellographer
drwxr-xr-x root/root ./usr/share/man/
drwxr-xr-x root/root ./usr/share/man/man1/
-rw-r--r-- root/root ./usr/share/man/man1/tessellographer.1.gz
LIST
)
[[ $actual == "$expected" ]] ||
  fail "the package holds (+) other than expected (-):"$'\n'"$(diff <(echo "$expected") <(echo "$actual"))"

# The files themselves.
unpacked=$work_dir/unpacked
rm -rf "$unpacked"
dpkg-deb -x "$deb" "$unpacked" || die "dpkg-deb -x failed"
bin=$unpacked/usr/bin/tessellographer
sections=$(readelf -S -W "$bin")
grep -qE '\] \.(symtab|debug_info|comment) ' <<<"$sections" && fail "the program is not stripped"
out=$("$bin" --version </dev/null) || fail "the packaged program does not run"
[[ $out == "tessellographer $version" ]] || fail "the packaged program says '$out'"
doc=$unpacked/usr/share/doc/tessellographer
for gz in "$unpacked/usr/share/man/man1/tessellographer.1.gz" "$doc/changelog.Debian.gz"; do
  gzip -t "$gz" || fail "$gz is not gzip"
  # No file name or time stamp in the header, so that builds are reproducible.
  header=$(od -An -tx1 -N8 "$gz" | tr -d ' \n')
  [[ $header == 1f8b0800000000* ]] || fail "$(basename "$gz") carries a name or a time ($header)"
done
cmp -s <(gzip -dc "$unpacked/usr/share/man/man1/tessellographer.1.gz") "$source_dir/doc/tessellographer.1" ||
  fail "the packaged manual page is not doc/tessellographer.1"
[[ $(gzip -dc "$doc/changelog.Debian.gz" | head -n 1) == "tessellographer ($debian_version) "* ]] ||
  fail "the changelog does not start with version $debian_version"
copyright=$(cat "$doc/copyright")
[[ $copyright == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"* ]] ||
  fail "the copyright file is not in the machine-readable format"
grep -qx 'Copyright: 2026 The Tessellographer developers' <<<"$copyright" || fail "copyright holders missing"
grep -qx 'License: Expat' <<<"$copyright" || fail "licence name missing"
# The licence text is LICENSE's, indented, with " ." for blank lines.
body=$(sed -n '/^License: Expat$/,$p' <<<"$copyright" | tail -n +2 | sed 's/^ \.$//; s/^ //')
licence=$(sed '1,/^Copyright /d' "$source_dir/LICENSE" | sed '/./,$!d')
[[ $body == "$licence" ]] || fail "the copyright file's licence text differs from LICENSE"

# lintian, showing every level it has; errors and warnings fail. (The one
# override, packaging/lintian-overrides, says why it is there.)
lintian_log=$work_dir/lintian.txt
lintian --fail-on error,warning --display-info --pedantic "$deb" >"$lintian_log" 2>&1
lintian_status=$?
grep -v 'running with root privileges' "$lintian_log" | sed 's/^/lintian: /'
((lintian_status == 0)) || fail "lintian reports errors or warnings (status $lintian_status)"

((failures == 0)) || exit 1
echo "package.sh: ok: $deb"
