#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, on Debian 12 or 13, the packages of the named groups that are not installed yet: the one
# list of what every script of the project needs. Nothing is done, and nothing asked of apt,
# when all are there; sudo is used only when not root.
#
#   tools/deps.sh GROUP...      e.g. tools/deps.sh build fonts test
#   tools/deps.sh --deb FILE    installs the package FILE (again), with what it depends on
#
# While another program holds the package system's lock (on a desktop, often the system's
# updater right after log-in), it says so and waits, up to KELORA_APT_LOCK_WAIT seconds (600).
set -euo pipefail

declare -A groups=(
    [build]="cmake g++ make qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev"
    [fonts]="fonts-noto-core fonts-liberation"
    [test]="xvfb xauth python3 openbox libxcb1-dev"
    [wayland]="weston qt6-wayland dbus at-spi2-core python3-pyatspi"
    [package]="dpkg-dev file desktop-file-utils appstream man-db xvfb xauth openbox x11-utils
               xdotool imagemagick python3 dbus at-spi2-core python3-pyatspi"
    [screenshots]="xvfb xauth xdotool imagemagick python3"
    [bench]="xvfb xauth openbox"
    [windows]="g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
               wine wine64 xz-utils python3 nsis zip xvfb xauth xdotool imagemagick openbox
               osslsigncode openssl locales"
    [qt-mingw]="ninja-build qt6-base-dev qt6-base-dev-tools dpkg-dev xz-utils"
    [artwork]="python3 python3-pil fonts-noto-core fonts-urw-base35 fonts-dejavu-core zopfli"
    [release]="debootstrap git xvfb xauth xdotool imagemagick"
    [piuparts]="piuparts debootstrap"
    [tarball]="git xz-utils"
    [debian-package]="debootstrap dpkg-dev git xz-utils"
    [release-files]="dpkg-dev git gnupg gpgv python3 python3-yaml python3-jsonschema xz-utils"
)

# Debian 12 ships Liberation Sans Narrow (the credit line's face) in fonts-liberation; from
# Debian 13 on it is a package of its own.
. /etc/os-release
case ${VERSION_CODENAME:-} in
    bookworm | jammy | focal) ;;
    *) groups[fonts]+=" fonts-liberation-sans-narrow" ;;
esac

lock_wait=${KELORA_APT_LOCK_WAIT:-600}
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# sudo clears the environment, so the front end is named on apt-get's own command line. apt-get
# waits for dpkg's lock by itself (and says so); the other locks it only tries once.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o "DPkg::Lock::Timeout=$lock_wait")

# apt_get TRIES ARG...: apt-get ARG..., its output shown; tried again while a lock is held (up
# to the lock wait) and after other failures up to TRIES times in all.
apt_get() {
    local tries=$1 failures=0 waited=0 status log
    shift
    log=$(mktemp)
    while :; do
        status=0
        "${apt[@]}" "$@" 2>&1 | tee "$log" || status=${PIPESTATUS[0]}
        [ "$status" -eq 0 ] && break
        if grep -q 'Could not get lock' "$log" && [ "$waited" -lt "$lock_wait" ]; then
            [ "$waited" -eq 0 ] && echo "deps.sh: another program is using the package" \
                "system; waiting up to $lock_wait s for it to finish" >&2
            sleep 5
            waited=$((waited + 5))
        else
            failures=$((failures + 1))
            if [ "$failures" -ge "$tries" ]; then
                rm -f "$log"
                echo "deps.sh: apt-get $* failed" >&2
                return "$status"
            fi
            echo "deps.sh: apt-get $1 failed; trying again in 10 s" >&2
            sleep 10
        fi
    done
    rm -f "$log"
}

if [ "${1:-}" = --deb ]; then
    [ $# -eq 2 ] || { echo "usage: $0 --deb FILE" >&2; exit 2; }
    apt_get 3 update -qq
    apt_get 1 install -y -q --reinstall --no-install-recommends "$(realpath "$2")" </dev/null
    exit
fi

wanted=()
for group in "$@"; do
    [[ -v groups[$group] ]] || { echo "deps.sh: no group '$group' (${!groups[*]})" >&2; exit 2; }
    read -r -a packages <<<"${groups[$group]//$'\n'/ }"
    wanted+=("${packages[@]}")
done
missing=()
for package in $(printf '%s\n' "${wanted[@]}" | sort -u); do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "deps.sh: installing ${missing[*]}"
apt_get 3 update -qq
apt_get 1 install -y -q --no-install-recommends "${missing[@]}" </dev/null
