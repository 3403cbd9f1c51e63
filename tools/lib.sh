# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the project's bash scripts share: failing with the script's name, waiting for something
# to happen, a virtual screen, a window by its title, openbox, the steps run at the end, a
# minimal Debian system, the project's version, and the portal window's size, places and pixels.
#
#   . tools/lib.sh    (from the top of the repository)

# The word messages begin with: the script's name; a script may set another after this.
me=$(basename "$0" .sh)

# fail MESSAGE...: says what went wrong on standard error and ends the script with status 1.
fail() {
    printf '%s: %s\n' "$me" "$*" >&2
    exit 1
}

# step TITLE...: a heading between the parts of a long check's output.
step() { printf '\n== %s\n' "$*"; }

# on_exit COMMAND...: runs COMMAND when the script ends, however it ends; the latest first, so
# that what was started last is stopped first. Their errors are of no interest by then.
exit_steps=()
on_exit() {
    local command
    printf -v command '%q ' "$@"
    exit_steps=("$command" "${exit_steps[@]}")
    trap run_exit_steps EXIT
}
run_exit_steps() {
    local command
    for command in "${exit_steps[@]}"; do
        eval "$command" 2>/dev/null || true
    done
}

# stop PID: ends that background process and waits until it has ended.
stop() { kill "$1" && wait "$1"; }

# wait_for SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds; status 1 when it has
# not succeeded within SECONDS, however long each run takes (the clock in microseconds).
wait_for() {
    local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
    shift
    until "$@"; do
        ((${EPOCHREALTIME//[!0-9]/} < deadline)) || return 1
        sleep 0.1
    done
}

# ended PID: that process has ended (bash reaps its children as they end).
ended() { ! kill -0 "$1" 2>/dev/null; }

# in_xvfb SECONDS COMMAND...: runs COMMAND on a virtual screen of its own, 1280 x 1024, and ends
# it after SECONDS.
in_xvfb() {
    timeout "$1" xvfb-run -a -s "-screen 0 1280x1024x24" "${@:2}"
}

# wine_session WORK: a fresh 64-bit Wine prefix in WORK/prefix for a check under Wine, with no
# menu entries on the host, no Mono or Gecko to offer, and an xdg-open that writes the
# addresses Wine hands it (the browser's) into WORK/opened; the Wine server ends with the check.
wine_session() {
    mkdir -p "$1/bin"
    export WINEPREFIX=$1/prefix WINEARCH=win64 WINEDEBUG=-all LC_ALL=C.UTF-8
    export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
    printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$1/opened" >"$1/bin/xdg-open"
    chmod +x "$1/bin/xdg-open"
    export PATH="$1/bin:$PATH"
    on_exit wineserver -k
}

# make_locale FOLDER LOCALE: LOCALE (si_LK.UTF-8) made from Debian's locale sources into FOLDER,
# for LOCPATH: Wine takes the display language from the Unix locale, which glibc must know.
make_locale() {
    mkdir -p "$1"
    # localedef ends with 1 after mere warnings: the locale's files tell.
    localedef -i "${2%%.*}" -f UTF-8 "$1/$2" >/dev/null 2>&1 || true
    [ -f "$1/$2/LC_MESSAGES/SYS_LC_MESSAGES" ] || fail "no locale $2 could be made (Debian's locales)"
}

# window_named SECONDS TITLE: waits up to SECONDS for a visible window with exactly this title
# and prints its id; status non-zero when none came.
window_named() {
    timeout "$1" xdotool search --sync --onlyvisible --name "^${2//./\\.}\$" | head -n 1
}

# start_openbox LOG: starts openbox on $DISPLAY, its output to LOG, and waits up to 10 s until
# it manages the display, which is when it runs its start-up command; status 1 when it does not.
# It is ended when the script ends.
start_openbox() {
    local ready
    ready=$(mktemp -u)
    openbox --sm-disable --startup "touch $ready" >"$1" 2>&1 &
    on_exit stop $!
    wait_for 10 test -e "$ready" || return 1
    rm -f "$ready"
}

# debian_mirror: the Debian archive this machine's packages come from.
debian_mirror() {
    local mirror
    mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null \
        | grep -v security | head -n 1 || true)
    [ -n "$mirror" ] || mirror=$(sed -n 's/^deb \(\[[^]]*\] \)\?\([^ ]*\) .*/\2/p' \
        /etc/apt/sources.list 2>/dev/null | grep -v security | head -n 1 || true)
    echo "${mirror:-http://deb.debian.org/debian}"
}

# unmount_below DIR: ends every process running in the system in DIR (its root there), then
# removes every mount at or below DIR, deepest first.
unmount_below() {
    local mount process
    [ -d "$1" ] || return 0
    for process in /proc/[0-9]*; do
        [ "$(readlink "$process/root" 2>/dev/null)" = "$1" ] && kill -9 "${process#/proc/}" 2>/dev/null
    done
    while read -r mount; do
        umount "$mount" 2>/dev/null || umount -l "$mount"
    done < <(awk -v root="$1" '$2 == root || index($2, root "/") == 1 { print $2 }' \
        /proc/self/mounts | sort -r)
}

# new_system CODENAME DIR LOG: a minimal Debian CODENAME in DIR, made anew with debootstrap from
# the archive this machine uses (its output in LOG), with /proc, /sys and /dev mounted. A stale
# system of an earlier or interrupted run is unmounted and removed first; the caller removes the
# mounts when it ends (on_exit unmount_below DIR, registered before this is called).
new_system() {
    local codename=$1 system=$2 log=$3 mirror script
    mirror=$(debian_mirror)
    unmount_below "$system"
    [ -z "$(awk -v root="$system" 'index($2, root) == 1' /proc/self/mounts)" ] \
        || fail "$system still has mounts; not removing it"
    rm -rf --one-file-system "$system"
    mkdir -p "$system"
    # A release newer than this machine's debootstrap is made as unstable is: the same steps.
    script=/usr/share/debootstrap/scripts/$codename
    [ -e "$script" ] || script=/usr/share/debootstrap/scripts/sid
    if ! debootstrap --variant=minbase "$codename" "$system" "$mirror" "$script" >"$log" 2>&1; then
        tail -n 5 "$log" >&2
        fail "could not make a Debian $codename system from $mirror (is Debian's archive reachable?)"
    fi
    mount -t proc proc "$system/proc"
    mount -t sysfs sysfs "$system/sys"
    mount --rbind /dev "$system/dev"
    mount --make-rslave "$system/dev"
    cp /etc/resolv.conf "$system/etc/resolv.conf"
}

# The portal window's tables, read where the program keeps them, so that the checks take its
# size and its controls' places from the program itself.
portal_spec=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/portal/portal_spec.cpp
# window_field NAME: a field of the portal window's own row (kPortal).
window_field() {
    sed -n '/^const WindowSpec kPortal{/,/^};/p' "$portal_spec" \
        | sed -n "s/^ *\.$1 = \(L(\"\)\{0,1\}\([^\")]*\)\(\")\)\{0,1\},.*/\2/p"
}
# control_box NAME [INDEX]: "left top width height" of a control, in twips.
control_box() {
    local row
    row=$(grep -F "{.name = L(\"$1\")" "$portal_spec" | grep -F "${2:+.index = $2,}" | head -n 1)
    [ -n "$row" ] || fail "no control $1 in $portal_spec"
    local field values=()
    for field in left top width height; do
        values+=("$(sed -n "s/.*\.$field = \(-\{0,1\}[0-9]*\).*/\1/p" <<<"$row")")
    done
    echo "${values[*]}"
}

# portal_difference A.png B.png DIR: the shares, in per cent, of the portal window's pixels that
# differ by more than 10 % between two pictures of it, everywhere and outside the date and time
# ovals and the credit line's row (which a clock a second apart, another zone's format or a tick
# of the credit line may change), printed as two numbers; DIR receives the marked differences.
# Status 1 when the pictures cannot be compared.
portal_difference() {
    local a=$1 b=$2 dir=$3 masks=(-fill black) box left top width height index everywhere elsewhere
    # The ovals (Shape2) and the credit line's row (Label1), blacked out in both.
    for index in 0 1; do
        box=$(control_box Shape2 "$index") || return 1
        read -r left top width height <<<"$box"
        masks+=(-draw "rectangle $((left / 15)),$((top / 15)) $(((left + width) / 15)),$(((top + height) / 15))")
    done
    box=$(control_box Label1) || return 1
    read -r left top width height <<<"$box"
    masks+=(-draw "rectangle 0,$((top / 15)) $(($(window_field clientWidth) / 15 - 1)),$(((top + height) / 15))")
    convert "$a" "${masks[@]}" "$dir/a-masked.png" && convert "$b" "${masks[@]}" "$dir/b-masked.png" \
        || return 1
    everywhere=$(differing_percent "$a" "$b" "$dir/difference.png") || return 1
    elsewhere=$(differing_percent "$dir/a-masked.png" "$dir/b-masked.png" "$dir/difference-elsewhere.png") \
        || return 1
    echo "$everywhere $elsewhere"
}

# differing_percent A.png B.png DIFF.png: the share, in per cent, of the portal window's pixels
# that differ by more than 10 % between two pictures of it; the differing pixels are marked in
# the third.
differing_percent() {
    local count
    count=$(compare -metric AE -fuzz 10% "$1" "$2" "$3" 2>&1 >/dev/null || true)
    [[ $count =~ ^[0-9]+$ ]] || fail "the two windows' pixels cannot be compared: $count"
    awk -v n="$count" -v w="$(($(window_field clientWidth) / 15))" -v h="$(($(window_field clientHeight) / 15))" \
        'BEGIN { printf "%.3f", 100 * n / (w * h) }'
}

# project_version: the version in the top CMakeLists.txt's project(), the project's one version.
project_version() {
    sed -n 's/^project(kelora VERSION \([0-9.]*\) .*/\1/p' \
        "$(dirname "${BASH_SOURCE[0]}")/../CMakeLists.txt"
}
