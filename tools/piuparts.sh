#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, removes and purges a Kelora package in a clean minimal system of the release it was
# built for, with piuparts, from the Debian archive this machine uses: nothing may fail and
# nothing may be left behind.
#
#   tools/piuparts.sh DEB [CODENAME]      CODENAME: this machine's release by default
#
# Needs root; piuparts makes and removes its own system under /tmp.
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
. tools/lib.sh

deb=$(realpath "${1:?usage: tools/piuparts.sh DEB [CODENAME]}")
[ -f "$deb" ] || fail "no package $deb"
. /etc/os-release
codename=${2:-${VERSION_CODENAME:?this machine names no release; give a code name}}
[ "$(id -u)" -eq 0 ] || fail "piuparts needs root"
tools/deps.sh piuparts
mirror=$(debian_mirror)
log=$(mktemp)
started=$SECONDS
if ! piuparts --distribution="$codename" --mirror="$mirror main" --no-upgrade-test \
    --warn-on-debsums-errors "$deb" >"$log" 2>&1; then
    grep -E '^[0-9:]+ (ERROR|FAIL)|^  ' "$log" | tail -n 40 >&2
    fail "piuparts failed for $(basename "$deb") on $codename (its whole log: $log)"
fi
grep -E 'PASS|INFO: (Installation|Removal|Purging)' "$log" | tail -n 3
rm -f "$log"
echo "$me: $(basename "$deb") installs, removes and purges cleanly on $codename" \
    "($((SECONDS - started)) s)"
