#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on the X server of $DISPLAY with openbox managing its windows, as on a desktop.
ready=$(mktemp -u)
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
wm=$!
tries=0
while [ ! -e "$ready" ] && [ $tries -lt 100 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
if [ ! -e "$ready" ]; then
    echo "with-window-manager.sh: openbox did not start" >&2
    kill $wm 2>/dev/null
    exit 1
fi
rm -f "$ready"
"$@"
status=$?
kill $wm
wait $wm 2>/dev/null
exit $status
