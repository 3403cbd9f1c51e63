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
