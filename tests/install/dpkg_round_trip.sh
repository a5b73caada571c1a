#!/usr/bin/env bash
# Installs the package built by package.sh into this very system with
# `dpkg -i`, runs `tessellographer --version` from PATH and finds the manual
# page with `man -w`, removes the package with `dpkg -r`, and checks that
# nothing is left behind: every path the package brought that was not there
# before is gone again, every one that was there before is still there, and
# dpkg has forgotten the package.
#
# It changes the real system, so it runs only as root (exit 77, a skip,
# otherwise), holds a lock so that two test runs on one machine take turns,
# never touches a system that already has the package or any of its files,
# and removes the package again on every way out.
#
# Usage: dpkg_round_trip.sh DEB_DIR VERSION
set -uo pipefail
deb_dir=${1:?usage: dpkg_round_trip.sh DEB_DIR VERSION}
version=${2:?usage: dpkg_round_trip.sh DEB_DIR VERSION}
skip_status=77
fail() {
  echo "dpkg_round_trip.sh: FAIL: $*" >&2
  exit 1
}
skip() {
  echo "dpkg_round_trip.sh: SKIPPED: $*"
  exit "$skip_status"
}

[[ $(id -u) == 0 ]] ||
  skip "installing the package into the system needs root; run the tests as root to check dpkg -i and dpkg -r"
debs=("$deb_dir"/tessellographer_*.deb)
((${#debs[@]} == 1)) && [[ -f ${debs[0]} ]] || fail "expected one package in $deb_dir, found: ${debs[*]}"
deb=${debs[0]}

lock=/run/lock/tessellographer-dpkg-round-trip.lock
[[ -d /run/lock ]] || lock=/tmp/tessellographer-dpkg-round-trip.lock
exec 9>>"$lock" || fail "cannot open the lock $lock"
flock -w 900 9 || fail "another test run held $lock for 15 minutes"

package_state() { dpkg-query -W -f='${db:Status-Status}' tessellographer 2>/dev/null; }
# Set while the package is installed by this test: a run killed outright
# (SIGKILL) leaves it, and the next run then knows the package is its own.
marker=/var/tmp/tessellographer-dpkg-round-trip.installed

# dpkg refuses to run while another dpkg or apt holds its lock: wait a while.
run_dpkg() {
  local attempt output status
  for attempt in $(seq 1 60); do
    output=$(DEBIAN_FRONTEND=noninteractive dpkg "$@" 2>&1)
    status=$?
    if ((status != 0)) && grep -q 'locked by another process' <<<"$output"; then
      sleep 5
      continue
    fi
    printf '%s\n' "$output"
    return "$status"
  done
  printf '%s\n' "$output"
  return 1
}

remove_leftover() {
  state=$(package_state)
  if [[ -n $state && $state != not-installed ]]; then
    run_dpkg --purge tessellographer >&2 || return 1
  fi
  rm -f "$marker"
}
if [[ -e $marker ]]; then
  echo "dpkg_round_trip.sh: removing the package a killed run left installed" >&2
  remove_leftover || fail "cannot remove the package a killed run left installed"
fi
state=$(package_state)
[[ -z $state || $state == not-installed ]] ||
  skip "a tessellographer package is already on this system ($state); it is left alone"

# Everything the package holds, and which of it exists now.
mapfile -t paths < <(dpkg-deb -c "$deb" | awk '{ sub(/^\./, "", $6); sub(/\/$/, "", $6); print $6 }')
((${#paths[@]} > 5)) || fail "dpkg-deb -c lists only: ${paths[*]}"
declare -A existed=()
for path in "${paths[@]}"; do
  if [[ -e $path || -L $path ]]; then
    [[ -d $path && ! -L $path ]] || skip "$path exists already and is not the package's; the system is left alone"
    existed[$path]=1
  fi
done

installed=0
cleanup() {
  if ((installed)); then
    echo "dpkg_round_trip.sh: removing the package after a failure" >&2
    remove_leftover
  fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

installed=1
echo "$deb" >"$marker" || fail "cannot write $marker"
run_dpkg -i "$deb" || fail "dpkg -i $deb failed"
[[ $(package_state) == installed ]] || fail "after dpkg -i the package is '$(package_state)'"

# From PATH, as a user would call it (a copy under /usr/local would shadow it).
out=$(env PATH=/usr/bin:/bin tessellographer --version </dev/null) ||
  fail "tessellographer --version from PATH failed"
[[ $out == "tessellographer $version" ]] || fail "tessellographer --version printed '$out'"
[[ $(env PATH=/usr/bin:/bin sh -c 'command -v tessellographer') == /usr/bin/tessellographer ]] ||
  fail "PATH does not find /usr/bin/tessellographer"
if command -v man >/dev/null; then
  page=$(man -w tessellographer 2>&1)
  [[ $page == /usr/share/man/man1/tessellographer.1.gz ]] || fail "man -w tessellographer gives '$page'"
fi

run_dpkg -r tessellographer || fail "dpkg -r tessellographer failed"
state=$(package_state)
[[ -z $state || $state == not-installed ]] || fail "after dpkg -r the package is '$state', not forgotten"
installed=0
rm -f "$marker"
ls /var/lib/dpkg/info/tessellographer.* >/dev/null 2>&1 && fail "dpkg keeps $(ls /var/lib/dpkg/info/tessellographer.*)"
for path in "${paths[@]}"; do
  if [[ -n ${existed[$path]:-} ]]; then
    [[ -d $path ]] || fail "$path was there before and is gone"
  elif [[ -e $path || -L $path ]]; then
    fail "$path is left behind"
  fi
done
echo "dpkg_round_trip.sh: ok: installed, ran --version from PATH, removed; nothing left behind"
