#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on the X server of $DISPLAY with openbox managing its windows, as on a desktop.
# shellcheck source=tools/lib.sh
. "$(dirname "$0")/../tools/lib.sh"
me=with-window-manager.sh
start_openbox /dev/null || fail "openbox did not start"
"$@"
