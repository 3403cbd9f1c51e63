#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kelora on another Debian release, from nothing: makes a minimal system of that release with
# debootstrap from the Debian archive this machine uses, and inside it, from a fresh clone of
# this repository's committed tree, runs the README's test command (tools/test.sh: every suite,
# the sanitized run, the source package built in a clean system of the release and checked with
# lintian and autopkgtest, the package installed with apt and started).
# Then it starts the installed package there under Xvfb and compares its portal window's pixels
# with those of the given build of this machine, outside the clock and the credit line, and has
# piuparts install, remove and purge the package in a clean system of the release.
#
#   tools/debian-release.sh [CODENAME] [REFERENCE_KELORA]      e.g. trixie, or forky by hand
#
# Everything happens in build-release-CODENAME/ (KELORA_RELEASE_BUILD chooses another folder):
# the system in root/, the packages and the pictures in out/. A stale system from an earlier or
# interrupted run is unmounted and removed first, and the system's mounts are removed on every
# exit, Ctrl-C included. KELORA_QT_MINGW, when set to a tarball, is handed to the stage's own
# test run, which then runs its Windows stage too, and with it the signing certificate
# (KELORA_SIGN_*) when one is named. Needs root.
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
. tools/lib.sh
me=debian-release.sh

# Runs inside the stage's X server, on this machine or in the other release: the portal window
# of PROGRAM, the pointer away from every button, into OUT.png.
if [ "${1:-}" = --shoot ]; then
    program=$2 out=$3
    log=$(mktemp)
    "$program" >"$log" 2>&1 </dev/null &
    app=$!
    on_exit stop "$app"
    win=$(window_named 30 "KELORA 1.00") || fail "no portal window from $program: $(cat "$log")"
    xdotool mousemove 0 0
    sleep 2
    import -window "$win" "$out"
    exit
fi

codename=${1:-trixie}
reference=${2:-}
[[ $codename =~ ^[a-z]+$ ]] || fail "not a release's code name: $codename"
[ "$(id -u)" -eq 0 ] || fail "making a system with debootstrap needs root"
[ -z "$reference" ] || [ -x "$reference" ] || fail "no program to compare with: $reference"
stage=$(realpath -m "${KELORA_RELEASE_BUILD:-build-release-$codename}")
system=$stage/root
out=$stage/out
started=$SECONDS

tools/deps.sh release

trap 'exit 130' INT TERM
on_exit unmount_below "$system"

step "a minimal Debian $codename in $system"
rm -rf --one-file-system "$out"
mkdir -p "$out"
new_system "$codename" "$system" "$stage/debootstrap.log"
echo "made in $((SECONDS - started)) s"

# What the stage's test run is handed: a fresh clone, and the Qt for MinGW when there is one.
git clone --quiet --no-hardlinks "$PWD" "$system/src/kelora"
# The stage's own run tests its own release alone, as CI would there when CI runs this.
inner_env=(HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 KELORA_RELEASES=none
           "CI=${CI:-}")
if [ -n "${KELORA_QT_MINGW:-}" ]; then
    [ -f "$KELORA_QT_MINGW" ] || fail "KELORA_QT_MINGW must name a tarball to hand to the stage"
    mkdir -p "$system/src/qt-mingw"
    cp "$KELORA_QT_MINGW" "$system/src/qt-mingw/"
    inner_env+=("KELORA_QT_MINGW=/src/qt-mingw/$(basename "$KELORA_QT_MINGW")")
fi
# The certificate the Windows files are signed with, when the builder names one (a release).
for variable in KELORA_SIGN_PKCS12 KELORA_SIGN_PASSWORD_FILE KELORA_SIGN_CA; do
    [ -n "${!variable:-}" ] || continue
    [ -f "${!variable}" ] || fail "$variable names no file: ${!variable}"
    mkdir -p "$system/src/signing"
    cp "${!variable}" "$system/src/signing/$variable"
    inner_env+=("$variable=/src/signing/$variable")
done
[ -z "${KELORA_SIGN_TIMESTAMP_URL:-}" ] || inner_env+=("KELORA_SIGN_TIMESTAMP_URL=$KELORA_SIGN_TIMESTAMP_URL")
inside() { chroot "$system" env -i "${inner_env[@]}" "$@"; }

step "Debian $codename: the README's test command in a fresh clone"
inside bash -c 'cd /src/kelora && tools/test.sh' </dev/null
packages=$system/src/kelora/build-deb-$codename/out
deb=$(find "$packages" -maxdepth 1 -name 'kelora_*_amd64.deb' | head -n 1)
[ -n "$deb" ] || fail "the stage made no package"
cp "$packages"/* "$out/"
# The Windows files, where the stage made them.
find "$system/src/kelora/build-windows" -maxdepth 1 \( -name 'kelora-*-setup.exe' \
    -o -name 'kelora-*-portable.zip' \) -exec cp -t "$out" {} + 2>/dev/null || true
inside dpkg-query -W -f='${Package} ${Version} ${Status}\n' kelora

if [ -n "$reference" ]; then
    step "the portal window of the package installed on $codename against $reference"
    tools/deps.sh screenshots
    in_xvfb 120 "$self" --shoot "$(realpath "$reference")" "$out/reference.png" </dev/null
    inside bash -c 'cd /src/kelora && . tools/lib.sh && in_xvfb 120 tools/debian-release.sh --shoot /usr/bin/kelora /tmp/portal.png' </dev/null
    cp "$system/tmp/portal.png" "$out/$codename.png"
    shares=$(portal_difference "$out/reference.png" "$out/$codename.png" "$out")
    read -r everywhere elsewhere <<<"$shares"
    echo "portal pixels differing: $everywhere % in all, $elsewhere % outside the clock and the credit line"
    # As for the Windows build: the pictures must be the same, and at most a trace of an edge
    # drawn otherwise (0.05 %, 340 pixels) is let through.
    awk -v p="$elsewhere" 'BEGIN { exit !(p <= 0.05) }' \
        || fail "$elsewhere % of the portal window on $codename differs from the reference outside the clock (at most 0.05 %); see $out/difference-elsewhere.png"
fi

# piuparts of the release itself: an older one takes the newer release's own diversions (its
# merged /usr) for leftovers of the package.
step "Debian $codename: the package installed, removed and purged in a clean system"
inside bash -c "cd /src/kelora && tools/piuparts.sh build-deb-$codename/out/$(basename "$deb")" </dev/null

step "Debian $codename: done in $((SECONDS - started)) s; $(basename "$deb"), $(stat -c %s "$deb") bytes"
