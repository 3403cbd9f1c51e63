#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, on Debian 12, the packages of the named groups that are not installed yet: the one
# list of what every script of the project needs. Nothing is done, and nothing asked of apt,
# when all are there; sudo is used only when not root.
#
#   tools/deps.sh GROUP...    e.g. tools/deps.sh build fonts test
set -euo pipefail

declare -A groups=(
    [build]="cmake g++ make qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev"
    [fonts]="fonts-noto-core fonts-liberation"
    [test]="xvfb xauth python3"
    [wayland]="weston qt6-wayland dbus at-spi2-core python3-pyatspi"
    [package]="dpkg-dev file desktop-file-utils appstream lintian man-db xvfb xauth openbox
               x11-utils xdotool imagemagick python3 dbus at-spi2-core python3-pyatspi"
    [screenshots]="xvfb xauth xdotool imagemagick python3"
    [bench]="xvfb xauth openbox"
    [windows]="g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
               wine wine64 xz-utils python3 nsis zip xvfb xauth xdotool imagemagick openbox"
    [qt-mingw]="ninja-build qt6-base-dev qt6-base-dev-tools dpkg-dev xz-utils"
    [artwork]="python3 python3-pil fonts-noto-core fonts-urw-base35 fonts-dejavu-core"
)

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
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
