#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows installer the way a user and a school's administrator use it, under Wine in
# Xvfb with a fresh prefix: silent installs into the default folder (a space in its path) and
# into a folder with Sinhala letters, each replacing the one before; the installed program
# started, its window shown, its pixels as the Linux build's, a link press reaching the browser,
# its close image ending it with status 0; uninstall and setup refused while it runs; a silent
# uninstall leaving nothing behind. Prints the installer's and the installation's sizes and DLLs.
#
#   tools/windows-check.sh BUILD_DIR [LINUX_KELORA]
#
# BUILD_DIR is a Windows build whose `installer` target has been built; LINUX_KELORA, a Linux
# build of the same program, to compare the portal window's pixels with (skipped without it).
set -euo pipefail
self=$(realpath "$0")
root=$(dirname "$self")/..
. "$root/tools/lib.sh"

readonly caption="KELORA 1.00"
readonly uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
readonly sinhala_folder='C:\Users\Public\කෙලෝරා-Kelora'
readonly default_folder='C:\Program Files\Kelora'
# Pixels that differ by more than 10 % from the Linux build's may cover at most this share of the
# portal window, and of the window outside the date and time ovals and the credit line's row:
# Windows writes the date and time in its own format and draws the ovals' edges a little
# differently, and the credit line may be a tick apart; the pictures must be the same.
readonly max_differing_percent=2
readonly max_differing_percent_elsewhere=0.05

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

# One value of Kelora's Apps & features entry, or nothing when there is no entry; also counts in
# `entries` every entry named Kelora.
read_entries() {
    wine reg export "$uninstall_key" "$work/uninstall.reg" /y >/dev/null 2>&1 \
        || fail "cannot read the registry's uninstall entries"
    iconv -f UTF-16 -t UTF-8 "$work/uninstall.reg" | tr -d '\r' >"$work/uninstall.txt"
    entries=$(grep -c '^"DisplayName"="Kelora"$' "$work/uninstall.txt" || true)
}
entry_value() {
    awk -v name="\"$1\"" '
        /^\[/ { inside = ($0 ~ /\\Uninstall\\Kelora\]$/) }
        inside && index($0, name "=") == 1 {
            value = substr($0, length(name) + 2)
            if (value ~ /^"/) { value = substr(value, 2, length(value) - 2); gsub(/\\\\/, "\\", value); gsub(/\\"/, "\"", value) }
            print value
        }' "$work/uninstall.txt"
}

# The installation in FOLDER is complete and the only one: the staged files and the uninstaller,
# one Apps & features entry naming it, one Start-menu entry and the desktop shortcut.
expect_installed() {
    local folder=$1 dir
    dir=$(unix_path "$folder")
    [ -d "$dir" ] || fail "no folder $folder"
    diff <( (cd "$stage" && find . -type f) | sed 's,^\./,,' | { cat; echo uninstall.exe; } | sort) \
        <( (cd "$dir" && find . -type f) | sed 's,^\./,,' | sort) \
        || fail "$folder does not hold exactly the staged files and the uninstaller"
    read_entries
    [ "$entries" = 1 ] || fail "$entries Apps & features entries named Kelora, not 1"
    local name expected
    for pair in "InstallLocation=$folder" "DisplayVersion=$version" "Publisher=Kelora developers" \
        "DisplayIcon=$folder\\kelora.exe,0" "UninstallString=\"$folder\\uninstall.exe\"" \
        "QuietUninstallString=\"$folder\\uninstall.exe\" /S" "NoModify=dword:00000001" \
        "NoRepair=dword:00000001"; do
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
    [ "$(find "$desktop" -iname '*kelora*' | wc -l)" = 1 ] && [ -f "$desktop/Kelora.lnk" ] \
        || fail "not exactly one desktop shortcut Kelora"
    echo "installed in $folder: $(find "$dir" -type f | wc -l) files, one entry, one Start-menu entry"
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

# Runs the silent setup with ARGS and expects STATUS.
setup() {
    local expected=$1 status=0
    shift
    wine "$setup_exe" /S "$@" >"$work/setup.log" 2>&1 || status=$?
    [ "$status" = "$expected" ] || fail "setup /S $* ended with $status, not $expected: $(cat "$work/setup.log")"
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
    [[ $WIDTH == 986 && $HEIGHT == 685 ]] || fail "the window is $WIDTH x $HEIGHT, not 986 x 685"
}

# Clicks the close image and expects the program to end with status 0.
close_program() {
    xdotool mousemove $((x + 969)) $((y + 16)) click 1
    wait_for 15 test -s "$work/app.status" \
        || fail "the close image did not end the program within 15 s"
    wait "$app" 2>/dev/null || true
    [ "$(cat "$work/app.status")" = 0 ] \
        || fail "the program ended with status $(cat "$work/app.status"): $(cat "$work/app.log")"
    echo "the close image ended it with status 0"
}

# The share, in per cent, of the portal window's pixels that differ by more than 10 % between two
# pictures of it; the differing pixels are marked in the third.
differing_percent() {
    local count
    count=$(compare -metric AE -fuzz 10% "$1" "$2" "$3" 2>&1 >/dev/null || true)
    [[ $count =~ ^[0-9]+$ ]] || fail "the two windows' pixels cannot be compared: $count"
    awk -v n="$count" 'BEGIN { printf "%.3f", 100 * n / (986 * 685) }'
}

# The portal window's pixels, the pointer away from every button so that no caption shows.
shoot() {
    xdotool mousemove 0 0
    sleep 1
    import -window "$win" "$1"
}

session() {
    build=$1 linux=$2
    work=$build/windows-check
    rm -rf "$work"
    mkdir -p "$work/bin"
    export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all LC_ALL=C.UTF-8
    # No menu entries on the host, and no Mono or Gecko to offer.
    export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
    # Wine hands the addresses a program opens to the host's xdg-open: this one writes them down.
    printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$work/opened" >"$work/bin/xdg-open"
    chmod +x "$work/bin/xdg-open"
    export PATH="$work/bin:$PATH"
    on_exit wineserver -k

    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
    setup_exe=$build/kelora-$version-setup.exe
    zip=$build/kelora-$version-portable.zip
    stage=$build/packaging/windows/stage/kelora-$version
    [ -f "$setup_exe" ] && [ -f "$zip" ] && [ -d "$stage" ] \
        || fail "no $setup_exe: build it with cmake --build $build --target installer"

    step "the portable zip"
    diff <( (cd "$stage" && find . -type f) | sed "s,^\./,kelora-$version/," | sort) \
        <(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' \
            "$zip" | sort) \
        || fail "$zip does not hold exactly the installed files"
    python3 -c 'import sys, zipfile; sys.exit(zipfile.ZipFile(sys.argv[1]).testzip())' "$zip" \
        || fail "$zip is damaged"
    echo "$zip holds the installed files"

    step "a fresh 64-bit Wine prefix"
    wine wineboot --init >/dev/null 2>&1 || true
    wineserver -w
    [ -d "$WINEPREFIX/drive_c/windows/system32" ] || fail "wineboot made no prefix in $WINEPREFIX"
    start_menu=$(unix_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')
    desktop=$(unix_path 'C:\Users\Public\Desktop')

    step "every DLL the program and its plugins import is in the folder or is Windows' own"
    local system32=$WINEPREFIX/drive_c/windows/system32 binary dll
    while read -r binary; do
        while read -r dll; do
            # API sets are names Windows resolves itself, never files.
            [[ ${dll,,} == api-ms-win-* || ${dll,,} == ext-ms-win-* ]] && continue
            [ -n "$(find "$stage" "$system32" -maxdepth 1 -iname "$dll" -print -quit)" ] \
                || fail "${binary#"$stage"/} needs $dll, which is neither in the folder nor Windows'"
        done < <(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p')
    done < <(find "$stage" -iname '*.exe' -o -iname '*.dll')
    echo "all found"

    step "silent install into the default folder"
    setup 0
    expect_installed "$default_folder"

    step "starting it from the Start-menu entry"
    start_program wine start /wait 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Kelora.lnk'
    close_program

    step "silent install into $sinhala_folder, over the one in the default folder"
    setup 0 "/D=$sinhala_folder"
    [ ! -e "$(unix_path "$default_folder")" ] || fail "the installation in $default_folder is left"
    expect_installed "$sinhala_folder"

    local differing="" elsewhere=""
    if [ -n "$linux" ]; then
        step "the Linux build's portal window"
        start_program env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$linux"
        shoot "$work/linux.png"
        close_program
    fi

    step "starting the installed kelora.exe"
    start_program wine "$sinhala_folder\\kelora.exe"
    shoot "$work/windows.png"
    if [ -n "$linux" ]; then
        differing=$(differing_percent "$work/linux.png" "$work/windows.png" "$work/difference.png")
        echo "$differing % of the pixels differ by more than 10 % from the Linux build's"
        # The ovals (Shape2: 3600 and 9240, 1080 twips; 2295 x 735) and the credit line's row
        # (Label1: 9840 twips down, 255 high), blacked out in both.
        local masks=(-fill black)
        for left in 3600 9240; do
            masks+=(-draw "rectangle $((left / 15)),$((1080 / 15)) $(((left + 2295) / 15)),$(((1080 + 735) / 15))")
        done
        masks+=(-draw "rectangle 0,$((9840 / 15)) 985,$(((9840 + 255) / 15))")
        convert "$work/linux.png" "${masks[@]}" "$work/linux-masked.png"
        convert "$work/windows.png" "${masks[@]}" "$work/windows-masked.png"
        elsewhere=$(differing_percent "$work/linux-masked.png" "$work/windows-masked.png" \
            "$work/difference-elsewhere.png")
        echo "$elsewhere % outside the date and time ovals and the credit line's row"
        awk -v p="$differing" -v max="$max_differing_percent" 'BEGIN { exit !(p <= max) }' \
            || fail "$differing % of the portal window's pixels differ from the Linux build's (at most $max_differing_percent %); see $work/difference.png"
        awk -v p="$elsewhere" -v max="$max_differing_percent_elsewhere" 'BEGIN { exit !(p <= max) }' \
            || fail "$elsewhere % of the pixels outside the clock and the credit line differ from the Linux build's (at most $max_differing_percent_elsewhere %); see $work/difference-elsewhere.png"
    fi

    step "a press on the Lakbima button"
    local address
    address=$(sed -n 's/.*"lakbima"_L1.*\.host = "\([^"]*\)"_L1, \.path = "\([^"]*\)"_L1.*/http:\/\/\1\2/p' \
        "$root/portal/link_catalogue.h")
    [ -n "$address" ] || fail "no address for lakbima in portal/link_catalogue.h"
    # The button's centre, from its place in the window: 8400, 3720, 1335 x 495 twips.
    xdotool mousemove $((x + (8400 + 1335 / 2) / 15)) $((y + (3720 + 495 / 2) / 15)) click 1
    wait_for 10 test -s "$work/opened" || true
    [ "$(cat "$work/opened" 2>/dev/null)" = "$address" ] \
        || fail "the browser was asked for \"$(cat "$work/opened" 2>/dev/null)\", not \"$address\""
    echo "the browser was asked for $address"

    step "uninstall and setup while Kelora runs"
    local status=0
    wine "$sinhala_folder\\uninstall.exe" /S "_?=$sinhala_folder" >/dev/null 2>&1 || status=$?
    [ "$status" != 0 ] || fail "the uninstaller went ahead while Kelora ran"
    setup 2
    expect_installed "$sinhala_folder"
    echo "both refused with status $status and 2, nothing removed"
    close_program

    step "silent install again, over the same version"
    setup 0
    expect_installed "$sinhala_folder"
    installed_bytes=$(du -sb "$(unix_path "$sinhala_folder")" | cut -f1)

    step "silent uninstall, as the entry's QuietUninstallString says"
    read_entries
    local quiet
    quiet=$(entry_value QuietUninstallString)
    [[ $quiet == \"*\"\ /S ]] || fail "no quiet uninstall command: $quiet"
    quiet=${quiet#\"}
    wine "${quiet%\" /S}" /S >/dev/null 2>&1 || fail "the uninstaller failed"
    # The uninstaller runs on from a copy of itself; the prefix's server ends after the last.
    wineserver -w
    expect_removed "$sinhala_folder"

    step "figures"
    local setup_bytes
    setup_bytes=$(stat -c %s "$setup_exe")
    awk -v s="$setup_bytes" -v i="$installed_bytes" 'BEGIN {
        printf "installer size:  %.1f MB (%d bytes; target at most 12 MB)\n", s / 1048576, s
        printf "installed size:  %.1f MB (%d bytes, with the uninstaller; target at most 35 MB)\n", i / 1048576, i }'
    [ -z "$differing" ] \
        || echo "portal pixels differing from the Linux build's: $differing % ($elsewhere % outside the clock and the credit line)"
    echo "DLLs beside kelora.exe:"
    (cd "$stage" && find . -name '*.dll' -printf '    %P  %s bytes\n' | sort)
}

if [ "${1:-}" = --session ]; then
    session "$2" "$3"
    exit
fi
[ $# -ge 1 ] && [ $# -le 2 ] || fail "usage: tools/windows-check.sh BUILD_DIR [LINUX_KELORA]"
for program in wine wineserver xvfb-run xdotool import convert compare iconv python3 \
    x86_64-w64-mingw32-objdump; do
    command -v "$program" >/dev/null || fail "no $program here: tools/deps.sh windows installs it"
done
build=$(realpath "$1")
linux=""
if [ $# = 2 ]; then
    linux=$(realpath "$2")
    [ -x "$linux" ] || fail "$2 is not a program"
fi
in_xvfb 900 "$self" --session "$build" "$linux"
