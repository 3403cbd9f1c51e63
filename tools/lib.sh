# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the project's bash scripts share: failing with the script's name, waiting for something
# to happen, a virtual screen, a window by its title, openbox, and the steps run at the end.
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

# portal_difference A.png B.png DIR: the shares, in per cent, of the portal window's pixels that
# differ by more than 10 % between two pictures of it, everywhere and outside the date and time
# ovals and the credit line's row (which a clock a second apart, another zone's format or a tick
# of the credit line may change), printed as two numbers; DIR receives the marked differences.
portal_difference() {
    local a=$1 b=$2 dir=$3 masks=(-fill black) left everywhere elsewhere
    # The ovals (Shape2: 3600 and 9240, 1080 twips; 2295 x 735) and the credit line's row
    # (Label1: 9840 twips down, 255 high), blacked out in both.
    for left in 3600 9240; do
        masks+=(-draw "rectangle $((left / 15)),$((1080 / 15)) $(((left + 2295) / 15)),$(((1080 + 735) / 15))")
    done
    masks+=(-draw "rectangle 0,$((9840 / 15)) 985,$(((9840 + 255) / 15))")
    convert "$a" "${masks[@]}" "$dir/a-masked.png"
    convert "$b" "${masks[@]}" "$dir/b-masked.png"
    everywhere=$(differing_percent "$a" "$b" "$dir/difference.png")
    elsewhere=$(differing_percent "$dir/a-masked.png" "$dir/b-masked.png" "$dir/difference-elsewhere.png")
    echo "$everywhere $elsewhere"
}

# differing_percent A.png B.png DIFF.png: the share, in per cent, of the portal window's pixels
# that differ by more than 10 % between two pictures of it; the differing pixels are marked in
# the third.
differing_percent() {
    local count
    count=$(compare -metric AE -fuzz 10% "$1" "$2" "$3" 2>&1 >/dev/null || true)
    [[ $count =~ ^[0-9]+$ ]] || fail "the two windows' pixels cannot be compared: $count"
    awk -v n="$count" 'BEGIN { printf "%.3f", 100 * n / (986 * 685) }'
}
