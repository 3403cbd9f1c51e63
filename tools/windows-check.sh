#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows installer the way a user and a school's administrator use it, under Wine in
# Xvfb with a fresh prefix, and prints what it saw at each step and every exit status:
# the staged folder against install-folder.txt and every DLL it imports against that list and
# windows10-dlls.txt; the zip; a refusal on Windows 7; the pages in Sinhala and Tamil, cancelled;
# an older version (the same folder packed with a lower version number) installed without the
# desktop shortcut, upgraded with the choice kept, a refused and an allowed downgrade; unusable
# /D= folders (no such drive, not a full path, a read-only medium); /D= with a space and Sinhala
# letters; the program started, its pixels as the Linux build's, a link press reaching the
# browser, its close image ending it; setup and the registered quiet uninstall refused while it
# runs (the uninstall waiting first); a failed write (a DLL in use) undone; the quiet uninstall
# refused, nothing removed, while a DLL of the folder is in use; the registered quiet
# uninstall returning only when everything is gone. The window's layout, the button pressed and
# its address come from the program's own tables (portal/).
#
#   tools/windows-check.sh BUILD_DIR [LINUX_KELORA]
#
# BUILD_DIR is a Windows build whose `installer` target has been built; LINUX_KELORA, a Linux
# build of the same program, to compare the portal window's pixels with (skipped without it).
# KELORA_SIGN_CA names the certificate (PEM) the build was signed with: the setup, the installed
# programs and the uninstaller must then carry valid signatures from it.
set -euo pipefail
self=$(realpath "$0")
root=$(realpath "$(dirname "$self")/..")
. "$root/tools/lib.sh"

readonly packaging=$root/packaging/windows
# Pixels that differ by more than 10 % from the Linux build's may cover at most this share of the
# portal window, and of the window outside the date and time ovals and the credit line's row:
# Windows writes the date and time in its own format and draws the ovals' edges a little
# differently, and the credit line may be a tick apart; the pictures must be the same.
readonly max_differing_percent=2
readonly max_differing_percent_elsewhere=0.05

caption=$(window_field caption)
window_width=$(($(window_field clientWidth) / 15))
window_height=$(($(window_field clientHeight) / 15))
close_control=$(sed -n 's/.*\.control = QLatin1StringView("\([^"]*\)").*\.handler = closeClick}.*/\1/p' \
    "$root/portal/portal_window.cpp")
[ -n "$caption" ] && [ "$window_width" -gt 0 ] && [ -n "$close_control" ] \
    || fail "the portal window's caption, size or close image are not where the check reads them"

# C:\x\y -> the prefix's own file for it; Windows names are case-blind ("Users" is users/).
unix_path() {
    local dir=$WINEPREFIX/drive_c part match parts
    # shellcheck disable=SC2141 # the separator is the backslash
    IFS='\' read -r -a parts <<<"${1#C:\\}"
    for part in "${parts[@]}"; do
        match=$(find "$dir" -mindepth 1 -maxdepth 1 -iname "$part" -print -quit 2>/dev/null || true)
        dir=${match:-$dir/$part}
    done
    printf '%s' "$dir"
}

# use_scope all|user: the places of an install for every user, or for the user alone (the
# Wine user's profile, $profile).
use_scope() {
    scope=$1
    if [ "$scope" = all ]; then
        uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
        default_folder='C:\Program Files\Kelora'
        spaced_folder='C:\Users\Public\කෙලෝරා Kelora'
        locked_folder='C:\Users\Public\Kelora in use'
        start_menu_folder='C:\ProgramData\Microsoft\Windows\Start Menu\Programs'
        desktop=$(unix_path 'C:\Users\Public\Desktop')
    else
        uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
        default_folder="$profile\AppData\Local\Programs\Kelora"
        spaced_folder="$profile\කෙලෝරා Kelora"
        locked_folder="$profile\Kelora in use"
        start_menu_folder="$profile\AppData\Roaming\Microsoft\Windows\Start Menu\Programs"
        desktop=$(unix_path "$profile\Desktop")
    fi
    start_menu=$(unix_path "$start_menu_folder")
}

# Reads the registry's uninstall entries; counts in `entries` every entry named Kelora.
read_entries() {
    wine reg export "$uninstall_key" "$work/uninstall.reg" /y >/dev/null 2>&1 \
        || fail "cannot read the registry's uninstall entries"
    iconv -f UTF-16 -t UTF-8 "$work/uninstall.reg" | tr -d '\r' >"$work/uninstall.txt"
    entries=$(grep -c '^"DisplayName"="Kelora"$' "$work/uninstall.txt" || true)
}
# One value of Kelora's Apps & features entry, as read_entries read it.
entry_value() {
    awk -v name="\"$1\"" '
        /^\[/ { inside = ($0 ~ /\\Uninstall\\Kelora\]$/) }
        inside && index($0, name "=") == 1 {
            value = substr($0, length(name) + 2)
            if (value ~ /^"/) { value = substr(value, 2, length(value) - 2); gsub(/\\\\/, "\\", value); gsub(/\\"/, "\"", value) }
            print value
        }' "$work/uninstall.txt"
}

# expect_installed FOLDER VERSION DESKTOP: the installation in FOLDER is complete and the only
# one: the staged files and the uninstaller, one Apps & features entry naming it and VERSION,
# one Start-menu entry, and the desktop shortcut when DESKTOP is 1 (none when 0).
expect_installed() {
    local folder=$1 expected_version=$2 want_desktop=$3 dir
    dir=$(unix_path "$folder")
    [ -d "$dir" ] || fail "no folder $folder"
    diff <( (cd "$stage" && find . -type f) | sed 's,^\./,,' | { cat; echo uninstall.exe; } | sort) \
        <( (cd "$dir" && find . -type f) | sed 's,^\./,,' | sort) \
        || fail "$folder does not hold exactly the staged files and the uninstaller"
    [ ! -e "$dir.kelora-previous" ] || fail "the previous installation is left in $folder.kelora-previous"
    read_entries
    [ "$entries" = 1 ] || fail "$entries Apps & features entries named Kelora, not 1"
    local name expected pair
    for pair in "InstallLocation=$folder" "DisplayVersion=$expected_version" \
        "Publisher=Kelora developers" "DisplayIcon=$folder\\kelora.exe,0" \
        "UninstallString=\"$folder\\uninstall.exe\" _?=$folder" \
        "QuietUninstallString=\"$folder\\uninstall.exe\" /S _?=$folder" "NoModify=dword:00000001" \
        "NoRepair=dword:00000001" "DesktopShortcut=dword:0000000$want_desktop"; do
        name=${pair%%=*} expected=${pair#*=}
        [ "$(entry_value "$name")" = "$expected" ] \
            || fail "the entry's $name is \"$(entry_value "$name")\", not \"$expected\""
    done
    local kilobytes estimated
    kilobytes=$(du -sk "$dir" | cut -f1)
    estimated=$((16#$(entry_value EstimatedSize | sed 's/^dword://')))
    ((estimated * 10 >= kilobytes * 9 && estimated * 10 <= kilobytes * 11)) \
        || fail "the entry's EstimatedSize is $estimated KB, the folder holds $kilobytes KB"
    [ "$(find "$start_menu" -iname '*kelora*' | wc -l)" = 1 ] && [ -f "$start_menu/Kelora.lnk" ] \
        || fail "not exactly one Start-menu entry Kelora: $(find "$start_menu" -iname '*kelora*')"
    [ "$(find "$desktop" -iname '*kelora*' | wc -l)" = "$want_desktop" ] \
        || fail "$(find "$desktop" -iname '*kelora*' | wc -l) desktop shortcuts, not $want_desktop"
    local shortcut=no
    [ "$want_desktop" = 0 ] || shortcut=yes
    echo "installed: $expected_version in $folder, $(find "$dir" -type f | wc -l) files, one entry," \
        "one Start-menu entry, desktop shortcut: $shortcut"
}

expect_removed() {
    local dir
    dir=$(unix_path "$1")
    [ ! -e "$dir" ] || fail "$1 is still there: $(cd "$dir" && find . | head)"
    read_entries
    [ "$entries" = 0 ] || fail "an Apps & features entry is left"
    [ -z "$(find "$start_menu" "$desktop" -iname '*kelora*')" ] || fail "a shortcut is left"
    echo "$1 removed, no entry and no shortcut left"
}

# No Kelora in either scope's default folder, and no entry of either.
expect_nothing() {
    local previous=$scope each
    for each in all user; do
        use_scope "$each"
        [ ! -e "$(unix_path "$default_folder")" ] || fail "$default_folder was made"
        read_entries
        [ "$entries" = 0 ] || fail "an Apps & features entry was written in ${uninstall_key%%\\*}"
    done
    use_scope "$previous"
    echo "nothing installed, no entry"
}

# run_status EXPECTED WHAT COMMAND...: runs COMMAND, prints and expects its exit status.
run_status() {
    local expected=$1 what=$2 status=0
    shift 2
    "$@" >"$work/run.log" 2>&1 || status=$?
    echo "$what: status $status"
    statuses+=("${scope:-}: $what: $status")
    [ "$status" = "$expected" ] || fail "$what ended with $status, not $expected: $(cat "$work/run.log")"
}

# setup EXPECTED SETUP_EXE ARGUMENT...: the setup run silently; a /D= argument is passed as the
# words of its folder, so that the setup's command line holds it as a deployment tool writes it
# (no quotes: `/D=C:\Users\Public\කෙලෝරා Kelora`).
setup() {
    local expected=$1 exe=$2 words=("${scope_args[@]}") argument
    shift 2
    for argument in "$@"; do
        # shellcheck disable=SC2206 # the folder's words, on purpose
        if [[ $argument == /D=* ]]; then words+=($argument); else words+=("$argument"); fi
    done
    run_status "$expected" "setup $(basename "$exe") /S${words[*]:+ ${words[*]}}" wine "$exe" /S "${words[@]}"
}

# The registered QuietUninstallString, run as a deployment tool runs it: the program in quotes,
# the rest as it stands.
quiet_uninstall() {
    local expected=$1 quiet program rest
    read_entries
    quiet=$(entry_value QuietUninstallString)
    [[ $quiet =~ ^\"([^\"]+)\"\ (.*)$ ]] || fail "no quiet uninstall command: $quiet"
    program=${BASH_REMATCH[1]} rest=${BASH_REMATCH[2]}
    # shellcheck disable=SC2086 # its words, as CreateProcess hands them on
    run_status "$expected" "QuietUninstallString ($quiet)" wine "$program" $rest
}

# Starts COMMAND... in the background and waits for the portal window; sets win, x, y.
start_program() {
    rm -f "$work/app.status"
    ( status=0; "$@" >"$work/app.log" 2>&1 || status=$?; echo "$status" >"$work/app.status" ) &
    app=$!
    on_exit kill "$app"
    local started=$SECONDS
    win=$(window_named 60 "$caption") \
        || fail "no window \"$caption\" within 60 s; the program said: $(cat "$work/app.log")"
    echo "window \"$caption\" appeared $((SECONDS - started)) s after start"
    eval "$(xdotool getwindowgeometry --shell "$win")"
    x=$X y=$Y
    [[ $WIDTH == "$window_width" && $HEIGHT == "$window_height" ]] \
        || fail "the window is $WIDTH x $HEIGHT, not $window_width x $window_height"
}

# context_switches PID: how often the process's threads have been woken so far, the times each
# gave up the processor and the times it was taken from them.
context_switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null \
        | awk '/^(non)?voluntary_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}

# hold WINDOWS_PATH: another program opens that file as a program holds a file it uses (others
# may read it, not replace or delete it) and keeps it until release.
hold() {
    if [ ! -f "$work/hold-file.exe" ]; then
        x86_64-w64-mingw32-gcc -municode -O2 -o "$work/hold-file.exe" "$root/tools/windows-hold-file.c" \
            || fail "tools/windows-hold-file.c could not be built"
    fi
    wine "$work/hold-file.exe" "$1" >"$work/hold.log" 2>&1 &
    holder=$!
    on_exit kill "$holder"
    wait_for 30 grep -q "^held" "$work/hold.log" || fail "$1 could not be held: $(cat "$work/hold.log")"
    echo "another program holds $1"
}

release() {
    stop "$holder" 2>/dev/null || true
    echo "released"
}

# press CONTROL: a click on the middle of that control of the portal window.
press() {
    local left top width height
    read -r left top width height <<<"$(control_box "$1")"
    xdotool mousemove $((x + (left + width / 2) / 15)) $((y + (top + height / 2) / 15)) click 1
}

# Clicks the close image and expects the program to end with status 0.
close_program() {
    press "$close_control"
    wait_for 15 test -s "$work/app.status" \
        || fail "the close image did not end the program within 15 s"
    wait "$app" 2>/dev/null || true
    [ "$(cat "$work/app.status")" = 0 ] \
        || fail "the program ended with status $(cat "$work/app.status"): $(cat "$work/app.log")"
    echo "the close image ($close_control) ended it with status 0"
}

# The portal window's pixels, the pointer away from every button so that no caption shows.
shoot() {
    xdotool mousemove 0 0
    sleep 1
    import -window "$win" "$1"
}

# The setup's first page in the display language LANGUAGE (a Unix locale): its title must begin
# with TITLE; Escape and Yes cancel it, which is status 1.
setup_in_language() {
    local language=$1 title=$2 status=0 page
    make_locale "$work/locales" "$language"
    ( env -u LC_ALL LOCPATH="$work/locales" LANG="$language" wine "$setup_exe" >/dev/null 2>&1 || status=$?
      echo "$status" >"$work/setup.status" ) &
    local setup_pid=$!
    page=$(timeout 60 xdotool search --sync --onlyvisible --name "^$title" | head -n 1) \
        || fail "no setup window titled \"$title...\" in $language within 60 s"
    echo "$language: the setup's window is \"$(xdotool getwindowname "$page")\""
    xdotool windowactivate --sync "$page" key Escape 2>/dev/null || xdotool key Escape
    sleep 1
    xdotool key Return
    wait_for 20 test -s "$work/setup.status" || fail "the setup in $language did not end when cancelled"
    wait "$setup_pid" 2>/dev/null || true
    status=$(cat "$work/setup.status")
    rm -f "$work/setup.status"
    echo "cancelled in $language: status $status"
    statuses+=("setup cancelled ($language): $status")
    [ "$status" = 1 ] || fail "the cancelled setup ended with $status, not 1"
}

verify_signature() {
    osslsigncode verify -CAfile "$KELORA_SIGN_CA" -in "$1" >"$work/verify.log" 2>&1 \
        || fail "$1 carries no valid signature: $(tail -n 5 "$work/verify.log")"
    echo "signed: ${1#"$WINEPREFIX/drive_c/"}"
}

# lifecycle SWITCH...: the installs, upgrades, downgrades, refusals, failed writes and removals
# of one scope (use_scope), the setup given SWITCH... first; the program's own window, pixels
# and link press are looked at in every user's pass.
lifecycle() {
    scope_args=("$@")
    step "$scope: the older version $older, silently without the desktop shortcut"
    setup 0 "$older_exe" /NODESKTOP
    expect_installed "$default_folder" "$older" 0

    step "$scope: upgraded to $version: the desktop shortcut stays declined"
    setup 0 "$setup_exe"
    expect_installed "$default_folder" "$version" 0

    step "$scope: the older setup does not replace the newer Kelora"
    setup 5 "$older_exe"
    expect_installed "$default_folder" "$version" 0

    step "$scope: unless asked: /DOWNGRADE, then $version again with /DESKTOP"
    setup 0 "$older_exe" /DOWNGRADE
    expect_installed "$default_folder" "$older" 0
    setup 0 "$setup_exe" /DESKTOP
    expect_installed "$default_folder" "$version" 1

    step "$scope: unusable /D= folders: each its own status, nothing changed"
    setup 6 "$setup_exe" '/D=Q:\Kelora'
    setup 6 "$setup_exe" '/D=Kelora'
    setup 6 "$setup_exe" '/D=C:\windows\win.ini\Kelora'
    local medium=$work/read-only-medium
    mkdir -p "$medium"
    if mount -t tmpfs -o ro,size=1m kelora-check "$medium" 2>/dev/null; then
        on_exit umount "$medium"
        ln -sfn "$medium" "$WINEPREFIX/dosdevices/r:"
        setup 6 "$setup_exe" '/D=R:\Kelora'
        umount "$medium"
        rm -f "$WINEPREFIX/dosdevices/r:"
    else
        echo "a read-only medium: skipped, no read-only file system can be mounted here"
    fi
    expect_installed "$default_folder" "$version" 1

    step "$scope: starting it from the Start-menu entry"
    # Wine 10's start does not wait for a shortcut's program and ends with a status of its own, so
    # the program is followed through its window's process; its own status is checked below, when
    # it is started directly.
    start_program wine start "$start_menu_folder\\Kelora.lnk"
    local shortcut_pid
    shortcut_pid=$(xdotool getwindowpid "$win") || fail "the shortcut's window names no process"
    tr '\0' ' ' <"/proc/$shortcut_pid/cmdline" | grep -qF "${default_folder#C:}\\kelora.exe" \
        || fail "the shortcut started $(tr '\0' ' ' <"/proc/$shortcut_pid/cmdline"), not the installed kelora.exe"
    press "$close_control"
    wait_for 15 ended "$shortcut_pid" || fail "the close image did not end the shortcut's program within 15 s"
    echo "the shortcut started $default_folder\\kelora.exe; the close image ($close_control) ended it"

    step "$scope: /D= with a space and Sinhala letters, over the installation in the default folder"
    setup 0 "$setup_exe" "/D=$spaced_folder"
    [ ! -e "$(unix_path "$default_folder")" ] || fail "the installation in $default_folder is left"
    expect_installed "$spaced_folder" "$version" 1
    if [ -n "${KELORA_SIGN_CA:-}" ]; then
        verify_signature "$(unix_path "$spaced_folder")/uninstall.exe"
    fi

    if [ "$scope" = all ] && [ -n "$linux" ]; then
        step "$scope: the Linux build's portal window"
        start_program env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$linux"
        shoot "$work/linux.png"
        close_program
    fi

    if [ "$scope" = all ]; then
        step "$scope: starting the installed kelora.exe, its calls to Windows' timers traced"
        start_program env WINEDEBUG=-all,+mmtime wine "$spaced_folder\\kelora.exe"
        local shown_at=$EPOCHREALTIME pid switches_before
        pid=$(xdotool getwindowpid "$win") || fail "the portal window names no process"
        switches_before=$(context_switches "$pid")
        shoot "$work/windows.png"
        if [ -n "$linux" ]; then
            local shares
            shares=$(portal_difference "$work/linux.png" "$work/windows.png" "$work")
            read -r differing elsewhere <<<"$shares"
            echo "$differing % of the pixels differ by more than 10 % from the Linux build's," \
                "$elsewhere % outside the date and time ovals and the credit line's row"
            awk -v p="$differing" -v max="$max_differing_percent" 'BEGIN { exit !(p <= max) }' \
                || fail "$differing % of the portal window's pixels differ from the Linux build's (at most $max_differing_percent %); see $work/difference.png"
            awk -v p="$elsewhere" -v max="$max_differing_percent_elsewhere" 'BEGIN { exit !(p <= max) }' \
                || fail "$elsewhere % of the pixels outside the clock and the credit line differ from the Linux build's (at most $max_differing_percent_elsewhere %); see $work/difference-elsewhere.png"
        fi

        step "$scope: a minute of the portal: no multimedia timer, and the wake-ups it costs"
        local seconds raising
        sleep "$(awk -v t="$shown_at" -v now="$EPOCHREALTIME" 'BEGIN { s = 60 - (now - t); print (s > 0 ? s : 0) }')"
        seconds=$(awk -v t="$shown_at" -v now="$EPOCHREALTIME" 'BEGIN { printf "%.1f", now - t }')
        wake_ups=$(awk -v a="$switches_before" -v b="$(context_switches "$pid")" -v s="$seconds" \
            'BEGIN { printf "%.1f", (b - a) / s }')
        # A precise or short timer the toolkit arms with winmm's timeSetEvent, which Wine traces
        # (timeBeginPeriod it does not).
        raising=$(grep -c 'trace:mmtime:timeSetEvent (' "$work/app.log" || true)
        echo "in $seconds s of the portal: $raising multimedia timers armed (timeSetEvent)," \
            "$wake_ups wake-ups a second of kelora.exe"
        [ "$raising" = 0 ] || fail "kelora.exe armed multimedia timers: $(grep 'timeSetEvent (' "$work/app.log" | head -n 3)"

        step "$scope: a press on the Lakbima button"
        local address
        address=$(sed -n 's/.*"lakbima"_L1.*\.host = "\([^"]*\)"_L1, \.path = "\([^"]*\)"_L1.*/http:\/\/\1\2/p' \
            "$root/portal/link_catalogue.h")
        [ -n "$address" ] || fail "no address for lakbima in portal/link_catalogue.h"
        press lakbima
        wait_for 10 test -s "$work/opened" || true
        [ "$(cat "$work/opened" 2>/dev/null)" = "$address" ] \
            || fail "the browser was asked for \"$(cat "$work/opened" 2>/dev/null)\", not \"$address\""
        echo "the browser was asked for $address"
    else
        step "$scope: starting the installed kelora.exe"
        start_program wine "$spaced_folder\\kelora.exe"
    fi

    step "$scope: setup and the registered quiet uninstall while Kelora runs"
    setup 2 "$setup_exe"
    local waited=$SECONDS
    quiet_uninstall 2
    echo "the quiet uninstall waited $((SECONDS - waited)) s for Kelora to end, then refused"
    expect_installed "$spaced_folder" "$version" 1
    close_program

    step "$scope: a failed write: a file of Kelora's that another program holds, in the folder /D= names; undone"
    local locked
    locked=$(unix_path "$locked_folder")
    mkdir -p "$locked"
    cp "$stage/kelora.com" "$locked/"
    hold "$locked_folder\\kelora.com"
    setup 3 "$setup_exe" "/D=$locked_folder"
    [ ! -e "$locked/kelora.exe" ] && [ ! -e "$locked/uninstall.exe" ] \
        || fail "the failed setup left kelora.exe or uninstall.exe in $locked_folder"
    expect_installed "$spaced_folder" "$version" 1
    release
    rm -rf "$locked"

    step "$scope: the quiet uninstall while another program holds a file of the folder: nothing removed"
    local installed
    installed=$(unix_path "$spaced_folder")
    hold "$spaced_folder\\kelora.com"
    quiet_uninstall 3
    diff <( (cd "$stage" && find . -type f) | sed 's,^\./,,' | { cat; echo uninstall.exe; } | sort) \
        <( (cd "$installed" && find . -type f) | sed 's,^\./,,' | sort) \
        || fail "the refused uninstall removed files"
    read_entries
    [ "$entries" = 1 ] || fail "the refused uninstall removed the entry"
    echo "nothing removed: every file and the entry are there"
    release

    step "$scope: silent install again, over the same version"
    setup 0 "$setup_exe"
    expect_installed "$spaced_folder" "$version" 1
    installed_bytes=$(du -sb "$(unix_path "$spaced_folder")" | cut -f1)

    step "$scope: the registered quiet uninstall: it returns when everything is gone"
    quiet_uninstall 0
    local dir left
    dir=$(unix_path "$spaced_folder")
    # Only the uninstaller's own file may wait for it to end.
    left=$( (cd "$dir" 2>/dev/null && find . -type f ! -name uninstall.exe) || true)
    [ -z "$left" ] || fail "the quiet uninstall returned before it removed: $left"
    read_entries
    [ "$entries" = 0 ] || fail "the quiet uninstall returned before it removed the entry"
    echo "on its return: no file but the uninstaller's own, no entry"
    wineserver -w
    expect_removed "$spaced_folder"

}

session() {
    build=$1 linux=$2
    work=$build/windows-check
    rm -rf "$work"
    mkdir -p "$work/bin"
    statuses=()
    local started_at=$SECONDS
    wine_session "$work"

    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
    setup_exe=$build/kelora-$version-setup.exe
    zip=$build/kelora-$version-portable.zip
    stage=$build/packaging/windows/stage/kelora-$version
    [ -f "$setup_exe" ] && [ -f "$zip" ] && [ -d "$stage" ] \
        || fail "no $setup_exe: build it with cmake --build $build --target installer"

    # The older version: the same folder packed with a lower version number, made while the
    # first steps run.
    local major=${version%%.*}
    older=$((major - 1)).99.0
    ((major > 0)) || older=0.0.1
    older_exe=$work/kelora-$older-setup.exe
    cmake -D arguments="$build/packaging/windows/pack-arguments.cmake" -D setup_only=ON \
        -D version="$older" -D output_dir="$work" -P "$packaging/pack.cmake" >"$work/older.log" 2>&1 &
    local older_pid=$!

    step "the staged folder is what install-folder.txt lists, with the licence"
    diff <(grep -v '^#' "$packaging/install-folder.txt" | awk 'NF { print $1 }' \
            | { cat; echo LICENSE.txt; } | sort) \
        <( (cd "$stage" && find . -type f) | sed 's,^\./,,' | sort) \
        || fail "$stage does not hold what install-folder.txt lists"
    echo "$(find "$stage" -type f | wc -l) files, as listed"

    step "every DLL the staged programs and DLLs import is in the folder or is Windows 10's own"
    local binary dll imports=0
    while read -r binary; do
        while read -r dll; do
            imports=$((imports + 1))
            grep -hv '^#' "$packaging/windows10-dlls.txt" "$packaging/install-folder.txt" \
                | awk 'NF { n = split($1, p, "/"); print p[n] }' | grep -qixF "$dll" \
                || fail "${binary#"$stage"/} imports $dll, which is neither in install-folder.txt nor in windows10-dlls.txt"
        done < <(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p')
    done < <(find "$stage" -iname '*.exe' -o -iname '*.dll' -o -iname '*.com')
    echo "all $imports imports found"

    step "the portable zip"
    diff <( (cd "$stage" && find . -type f) | sed "s,^\./,kelora-$version/," | sort) \
        <(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' \
            "$zip" | sort) \
        || fail "$zip does not hold exactly the installed files"
    python3 -c 'import sys, zipfile; sys.exit(zipfile.ZipFile(sys.argv[1]).testzip())' "$zip" \
        || fail "$zip is damaged"
    echo "$zip holds the installed files"

    if [ -n "${KELORA_SIGN_CA:-}" ]; then
        step "signatures, against $KELORA_SIGN_CA"
        verify_signature "$setup_exe"
        while read -r binary; do verify_signature "$binary"; done \
            < <(find "$stage" -iname '*.exe' -o -iname '*.com')
    fi

    step "a fresh 64-bit Wine prefix"
    wine wineboot --init >/dev/null 2>&1 || true
    wineserver -w
    [ -d "$WINEPREFIX/drive_c/windows/system32" ] || fail "wineboot made no prefix in $WINEPREFIX"
    scope_args=() differing="" elsewhere="" wake_ups=""
    profile=$(wine cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')
    [[ $profile == C:\\* ]] || fail "Wine names no user profile: $profile"
    use_scope all

    # Wine's own default is Windows 7.
    wine winecfg -v win10 >/dev/null 2>&1

    step "Windows 7: refused"
    wine winecfg -v win7 >/dev/null 2>&1
    setup 4 "$setup_exe"
    wine winecfg -v win10 >/dev/null 2>&1
    [ -z "$(find "$WINEPREFIX/drive_c" -iname 'kelora*' -not -path '*/users/*/Temp/*')" ] \
        || fail "the refused setup left something behind"

    step "the pages in Sinhala and in Tamil, after the display language; cancelled"
    setup_in_language si_LK.UTF-8 'කෙලෝරා ස්ථාපනය'
    setup_in_language ta_IN.UTF-8 'கெலோரா நிறுவல்'
    [ -z "$(find "$WINEPREFIX/drive_c" -iname 'kelora*' -not -path '*/users/*/Temp/*')" ] \
        || fail "a cancelled setup left something behind"

    wait "$older_pid" || fail "the older setup could not be made: $(cat "$work/older.log")"
    # /S alone installs for every user.
    lifecycle

    step "the user's own install, without administrator rights: the machine's folders and registry untouched"
    touch "$work/machine-before"
    wine reg export 'HKLM\Software' "$work/machine-before.reg" /y >/dev/null 2>&1 \
        || fail "cannot read the registry's HKLM\\Software"
    use_scope user
    lifecycle /CURRENTUSER
    wine reg export 'HKLM\Software' "$work/machine-after.reg" /y >/dev/null 2>&1 \
        || fail "cannot read the registry's HKLM\\Software"
    diff <(iconv -f UTF-16 -t UTF-8 "$work/machine-before.reg") \
        <(iconv -f UTF-16 -t UTF-8 "$work/machine-after.reg") >"$work/machine.diff" \
        || fail "the user's own installs changed HKLM\\Software: $(head -n 20 "$work/machine.diff")"
    own=$(unix_path "$profile")
    changed=$(find "$WINEPREFIX/drive_c" -newer "$work/machine-before" -not -path "$own/*" \
        -not -path "$own" | head -n 20)
    [ -z "$changed" ] || fail "the user's own installs changed the machine's folders: $changed"
    echo "HKLM\\Software as it was; no file outside the user's profile changed"
    use_scope all
    scope_args=()

    step "the scope's options and the other scope's installation: each refused with its status, nothing done"
    setup 7 "$setup_exe" /ALLUSERS /CURRENTUSER
    expect_nothing
    setup 6 "$setup_exe" /CURRENTUSER '/D=C:\Program Files\Kelora'
    expect_nothing
    setup 6 "$setup_exe" /ALLUSERS "/D=$profile\Kelora"
    expect_nothing
    # Wine starts programs without administrator rights, as Windows does: the setup asks for them
    # by starting itself again ("runas"), which Wine grants.
    WINEDEBUG=-all,trace+exec setup 0 "$setup_exe" /ALLUSERS
    grep -q 'verb=L"runas"' "$work/run.log" \
        || fail "the setup for every user did not start itself again with administrator rights"
    echo "the setup started itself again with administrator rights (runas)"
    expect_installed "$default_folder" "$version" 1
    setup 8 "$setup_exe" /CURRENTUSER
    expect_installed "$default_folder" "$version" 1
    quiet_uninstall 0
    wineserver -w
    expect_removed "$default_folder"
    use_scope user
    setup 0 "$setup_exe" /CURRENTUSER
    expect_installed "$default_folder" "$version" 1
    setup 8 "$setup_exe" /ALLUSERS
    setup 8 "$setup_exe"
    expect_installed "$default_folder" "$version" 1
    quiet_uninstall 0
    wineserver -w
    expect_removed "$default_folder"
    use_scope all

    step "an upgrade whose old uninstaller refuses (status 3): the setup removes the old files itself"
    local stand_in
    for stand_in in REFUSE BLOCK_START_MENU; do
        x86_64-w64-mingw32-gcc -municode -O2 -D"$stand_in" -o "$work/$stand_in.exe" \
            "$root/tools/windows-stand-in-uninstaller.c" -lshell32 \
            || fail "tools/windows-stand-in-uninstaller.c could not be built"
    done
    local target
    for target in "$default_folder" "$spaced_folder"; do
        setup 0 "$older_exe"
        cp "$work/REFUSE.exe" "$(unix_path "$default_folder")/uninstall.exe"
        setup 0 "$setup_exe" "/D=$target"
        [ "$target" = "$default_folder" ] || [ ! -e "$(unix_path "$default_folder")" ] \
            || fail "the previous installation in $default_folder is left"
        expect_installed "$target" "$version" 1
        quiet_uninstall 0
        wineserver -w
        expect_removed "$target"
    done

    step "an upgrade whose last write of the entries fails: status 3, not 0"
    setup 0 "$older_exe"
    cp "$work/BLOCK_START_MENU.exe" "$(unix_path "$default_folder")/uninstall.exe"
    setup 3 "$setup_exe"
    [ -f "$start_menu" ] && rm "$start_menu" && mv "$start_menu.aside" "$start_menu" \
        || fail "the stand-in uninstaller did not take the Start-menu folder away"
    setup 0 "$setup_exe"
    expect_installed "$default_folder" "$version" 1
    quiet_uninstall 0
    wineserver -w
    expect_removed "$default_folder"

    step "figures"
    local setup_bytes zip_bytes
    setup_bytes=$(stat -c %s "$setup_exe")
    zip_bytes=$(stat -c %s "$zip")
    awk -v s="$setup_bytes" -v i="$installed_bytes" -v z="$zip_bytes" 'BEGIN {
        printf "installer size:  %.1f MB (%d bytes; target at most 11 MB)\n", s / 1048576, s
        printf "installed size:  %.1f MB (%d bytes, with the uninstaller; target at most 35 MB)\n", i / 1048576, i
        printf "portable zip:    %.1f MB (%d bytes)\n", z / 1048576, z }'
    echo "wake-ups of kelora.exe with the portal shown: $wake_ups a second"
    [ -z "$differing" ] \
        || echo "portal pixels differing from the Linux build's: $differing % ($elsewhere % outside the clock and the credit line)"
    echo "exit statuses seen:"
    printf '    %s\n' "${statuses[@]}"
    echo "the check took $((SECONDS - started_at)) s"
}

if [ "${1:-}" = --session ]; then
    session "$2" "$3"
    exit
fi
[ $# -ge 1 ] && [ $# -le 2 ] || fail "usage: tools/windows-check.sh BUILD_DIR [LINUX_KELORA]"
for program in wine wineserver xvfb-run xdotool import convert compare iconv python3 cmake \
    localedef x86_64-w64-mingw32-objdump x86_64-w64-mingw32-gcc; do
    command -v "$program" >/dev/null || fail "no $program here: tools/deps.sh windows installs it"
done
if [ -n "${KELORA_SIGN_CA:-}" ]; then
    command -v osslsigncode >/dev/null || fail "no osslsigncode here: tools/deps.sh windows installs it"
fi
build=$(realpath "$1")
linux=""
if [ $# = 2 ]; then
    linux=$(realpath "$2")
    [ -x "$linux" ] || fail "$2 is not a program"
fi
in_xvfb 1200 "$self" --session "$build" "$linux"
