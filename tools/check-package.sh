#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks Kelora's Debian package as a user's system meets it: validates its desktop entry and
# AppStream metadata, checks the binary's hardening, installs the package with apt-get, reads
# its manual page and runs --help and --version without a display and in Sinhala and Tamil,
# then starts the installed program under a real window manager (openbox in Xvfb): its window
# must appear with its caption, icon and no frame, its minimise and close images must work, and
# every shared library it loads must come from a package it depends on. Given a CMake build
# folder too, it installs that build stripped to another prefix and under DESTDIR, as a plain
# `cmake --install` user does, and requires exactly upstream's own files there.
#
#   tools/check-package.sh DEB [BUILD]      DEB from tools/debian-package.sh
#
# Needs root or sudo for apt-get; leaves the package installed.
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
. tools/lib.sh

readonly app_id=lk.kelora.kelora
readonly caption="KELORA 1.00"
readonly minimised_caption="Kelora 2.00"

# Desktop entry and metainfo must pass without a single remark, hints, infos and pedantic
# notes included.
validate() {
    local report
    if ! report=$(desktop-file-validate "$1" 2>&1) || [ -n "$report" ]; then
        fail "$1 does not validate: $report"
    fi
    echo "$1: valid"
    if ! report=$(appstreamcli validate --no-net --strict --pedantic --explain "$2" 2>&1) \
        || grep -q '^[EWIP]: ' <<<"$report"; then
        fail "$2 does not validate: $report"
    fi
    echo "$2: $report"
}

# in_state WINDOW STATE: the window's WM_STATE is STATE (Iconic, Normal).
in_state() {
    [[ $(xprop -id "$1" WM_STATE) == *"$2"* ]]
}

# The part that runs inside the X server: openbox, the installed program, and the checks.
session() {
    local log=$1 icon_png=$2
    start_openbox /dev/null || fail "openbox did not start"

    local started=$SECONDS
    /usr/bin/kelora >"$log" 2>&1 </dev/null &
    app=$!
    on_exit stop "$app"
    # The portal window first appears at the first splash hand-over, about 7 s after start.
    local win
    win=$(window_named 30 "$caption") \
        || fail "no window \"$caption\" within 30 s; the program said: $(cat "$log")"
    echo "window $win appeared $((SECONDS - started)) s after start"
    sleep 3
    kill -0 "$app" 2>/dev/null || fail "the program ended by itself: $(cat "$log")"

    local name
    name=$(xprop -id "$win" _NET_WM_NAME)
    echo "$name"
    [ "$name" = "_NET_WM_NAME(UTF8_STRING) = \"$caption\"" ] || fail "wrong _NET_WM_NAME"
    local wm_class class frame clients
    wm_class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/$app_id.desktop)
    class=$(xprop -id "$win" WM_CLASS)
    frame=$(xprop -id "$win" _NET_FRAME_EXTENTS)
    clients=$(xprop -root _NET_CLIENT_LIST)
    printf '%s\n' "$class" "$frame" "$(xprop -id "$win" _NET_WM_STATE)"
    [[ $class == *", \"$wm_class\"" ]] \
        || fail "WM_CLASS does not match the desktop entry's StartupWMClass $wm_class"
    [[ $frame == *"= 0, 0, 0, 0" ]] || fail "the window manager framed the borderless window"
    [[ $clients == *"$(printf '0x%x' "$win")"* ]] \
        || fail "the window manager does not list the window (no task bar button)"

    # The icon the task bar shows is the program's own, pixel for pixel, with its copy drawn at
    # twice the size for screens with more device pixels.
    xprop -id "$win" -f _NET_WM_ICON 32c ' = $0+\n' _NET_WM_ICON >"$log.icon"
    convert "$icon_png" -depth 8 RGBA:"$log.rgba"
    python3 - "$log.icon" "$log.rgba" <<'EOF'
import sys
words = [int(w) for w in open(sys.argv[1]).read().split("=", 1)[1].replace(",", " ").split()]
rgba = open(sys.argv[2], "rb").read()
icons = {}
while len(words) >= 2:
    w, h = words[0], words[1]
    icons[(w, h)] = words[2:2 + w * h]
    words = words[2 + w * h:]
print("_NET_WM_ICON sizes:", sorted(icons))
if (64, 64) not in icons or (128, 128) not in icons:
    sys.exit("check-package: the window icon lacks its 64x64 or 128x128 size")
for i, argb in enumerate(icons[(64, 64)]):
    r, g, b, a = rgba[4 * i:4 * i + 4]
    if argb != (a << 24 | r << 16 | g << 8 | b):
        sys.exit(f"check-package: icon pixel {i % 64},{i // 64} is {argb:#010x}, the program "
                 f"icon's is {a << 24 | r << 16 | g << 8 | b:#010x}")
print("_NET_WM_ICON holds the program icon at 64x64 and its double at 128x128")
EOF

    # Every shared library the program needs, the ones it links and the toolkit plugins it
    # loads with theirs, comes from a package that the package's dependencies bring, so a fresh
    # system has them all. Libraries the toolkit merely tries at run time are optional.
    grep -o '/[^ ]*\.so[.0-9]*$' "/proc/$app/maps" | xargs -r realpath | sort -u >"$log.libs"
    local plugins
    plugins=$(grep '/qt6/plugins/' "$log.libs" || true)
    # shellcheck disable=SC2086 # one argument per plugin
    { echo /usr/bin/kelora; echo "$plugins"; ldd /usr/bin/kelora $plugins; } \
        | awk '/^\// {print $1} / => \// {print $3}' | xargs -r realpath | sort -u >"$log.needed"
    apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
        --no-breaks --no-replaces --no-enhances kelora \
        | grep -v '^ ' | sed 's/:.*//; s/[<>]//g' | sort -u >"$log.closure"
    local lib owner missing=0 optional=0
    while read -r lib; do
        owner=$(dpkg -S "$lib" 2>/dev/null || dpkg -S "${lib#/usr}" 2>/dev/null || true)
        owner=${owner%%:*}
        owner=${owner%%,*}
        [ -n "$owner" ] && grep -x "$owner" "$log.closure" >/dev/null && continue
        if grep -x "$lib" "$log.needed" >/dev/null; then
            echo "  $lib (${owner:-no package}) is not brought by kelora's dependencies"
            missing=1
        else
            echo "  optional, tried at run time: $lib (${owner:-no package})"
            optional=$((optional + 1))
        fi
    done <"$log.libs"
    [ "$missing" -eq 0 ] || fail "the package's dependencies are incomplete"
    echo "$(wc -l <"$log.libs") shared libraries loaded ($(grep -c . <<<"$plugins") toolkit" \
        "plugins), all needed ones from kelora's dependencies, $optional optional"

    # The minimise image, clicked through the window manager.
    local x y
    eval "$(xdotool getwindowgeometry --shell "$win")"
    x=$X y=$Y
    echo "window at $x,$y, $WIDTH x $HEIGHT"
    [[ $WIDTH == 986 && $HEIGHT == 685 ]] || fail "the window is not 986 x 685"
    xdotool mousemove $((x + 929)) $((y + 16)) click 1
    wait_for 5 in_state "$win" Iconic || true
    xprop -id "$win" WM_STATE _NET_WM_NAME
    in_state "$win" Iconic || fail "the minimise image did not minimise"
    [[ $(xprop -id "$win" _NET_WM_NAME) == *"\"$minimised_caption\"" ]] \
        || fail "the minimised window is not titled \"$minimised_caption\""

    # Restored by the window manager, the close image ends the program.
    xdotool windowactivate "$win" 2>/dev/null
    wait_for 5 in_state "$win" Normal || fail "the window manager did not restore it"
    sleep 0.5
    xdotool mousemove $((x + 969)) $((y + 16)) click 1
    local status=0
    wait_for 10 ended "$app" || fail "the close image did not end the program"
    wait "$app" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$log")"
    echo "the close image ended the program with status 0"
}

# What a screen reader hears of the installed program under LOCALE, read the way a screen reader
# reads it (AT-SPI over the session's accessibility bus): the portal window's buttons and the
# about window's, opened with its button, named as tests/accessible-names.tsv names them in
# LANGUAGE (its column: en, si, ta), every one, none offering the Text interface, each pressable.
# Runs inside a D-Bus session inside the X server.
names() {
    local locale=$1 language=$2 log=$3
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    on_exit stop $!
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$locale" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        /usr/bin/kelora >"$log" 2>&1 </dev/null &
    on_exit stop $!
    window_named 30 "$caption" >/dev/null \
        || fail "no window \"$caption\" within 30 s under $locale: $(cat "$log")"
    # Debian's own Python, which has the AT-SPI bindings.
    /usr/bin/python3 tools/atspi_walk.py --names "$language" || fail "under $locale, see above"
}

if [ "${1:-}" = --session ]; then
    session "$2" "$3"
    exit
fi
if [ "${1:-}" = --names ]; then
    shift
    names "$@"
    exit
fi

deb=$(realpath "${1:?usage: tools/check-package.sh DEB [BUILD]}")
build=${2:-}
[ -f "$deb" ] || fail "no package $deb"
tools/deps.sh build fonts package

work=$(mktemp -d)
on_exit rm -rf "$work"
version=$(dpkg-deb --field "$deb" Version)
upstream=${version%-*}
echo "$deb: $(stat -c %s "$deb") bytes"
mkdir "$work/root"
dpkg-deb --extract "$deb" "$work/root"

if [ -n "$build" ]; then
    step "installing $build, stripped, to another prefix and under DESTDIR"
    # As packagers do it: the stripping steps must find the program where this install puts it,
    # and upstream installs nothing of a distribution's (no copyright file, no changelog, no
    # lintian overrides).
    cmake --install "$build" --prefix "$work/prefix" --strip >/dev/null \
        || fail "cmake --install --prefix --strip failed"
    DESTDIR="$work/destdir" cmake --install "$build" --strip >/dev/null \
        || fail "cmake --install --strip under DESTDIR failed"
    for binary in "$work/prefix/bin/kelora" "$work/destdir/usr/local/bin/kelora"; do
        sections=$(readelf -SW "$binary")
        ! grep -E -q '\] \.(comment|note|symtab) ' <<<"$sections" || fail "$binary is not stripped"
    done
    installed=$(cd "$work/prefix" && find . -type f | sort)
    expected=$(printf '%s\n' ./bin/kelora ./share/applications/$app_id.desktop \
        ./share/doc/kelora/LICENSE ./share/man/man1/kelora.1.gz \
        ./share/metainfo/$app_id.metainfo.xml \
        ./share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$app_id.png \
        | sort)
    [ "$installed" = "$expected" ] \
        || fail "cmake --install installs other files than upstream's: $(diff <(echo "$expected") <(echo "$installed"))"
    echo "installed and stripped under $work/prefix and $work/destdir/usr/local: upstream's $(wc -l <<<"$installed") files"
fi

step "validating the desktop entry and the AppStream metadata"
validate "$work/root/usr/share/applications/$app_id.desktop" \
    "$work/root/usr/share/metainfo/$app_id.metainfo.xml"

step "checking the package"
dpkg-deb --info "$deb"
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
echo "$contents"
depends=", $(dpkg-deb --field "$deb" Depends),"
# The captions are the program's core, so the font that draws them is a dependency. From Debian
# 13 on the Qt core library's package is named with t64 (its 64-bit time).
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-noto-core; do
    [[ $depends == *", $needed "* || $depends == *", $needed,"* || $depends == *", ${needed}t64 "* ]] \
        || fail "Depends lacks $needed: $depends"
done
[[ ", $(dpkg-deb --field "$deb" Recommends)," == *", qt6-wayland,"* ]] \
    || fail "Recommends lacks qt6-wayland"
for path in usr/bin/kelora usr/share/applications/$app_id.desktop \
    usr/share/metainfo/$app_id.metainfo.xml usr/share/icons/hicolor/16x16/apps/$app_id.png \
    usr/share/icons/hicolor/64x64/apps/$app_id.png usr/share/icons/hicolor/256x256/apps/$app_id.png \
    usr/share/man/man1/kelora.1.gz \
    usr/share/doc/kelora/copyright usr/share/doc/kelora/changelog.Debian.gz; do
    grep -x "\./$path" <<<"$contents" >/dev/null || fail "the package lacks /$path"
done
# The binary as Debian's tools would leave it: position-independent, read-only relocations
# bound at start, stack protector, stripped of symbols and of the compilers' notes.
binary=$work/root/usr/bin/kelora
# (Read into variables first: grep -q ends a pipe early, which pipefail would count as failure.)
dynamic=$(readelf -d "$binary")
segments=$(readelf -lW "$binary")
header=$(readelf -h "$binary")
symbols=$(nm -D "$binary")
sections=$(readelf -SW "$binary")
grep -q 'BIND_NOW' <<<"$dynamic" || fail "kelora is not linked with -z now"
grep -q 'GNU_RELRO' <<<"$segments" || fail "kelora is not linked with -z relro"
grep -q 'Position-Independent' <<<"$header" || fail "kelora is not position-independent"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "kelora has no stack protector"
! grep -E -q '\] \.(comment|note|symtab|debug_info) ' <<<"$sections" \
    || fail "kelora keeps sections a stripped binary has no use for"
! grep -a -q -F -e "$PWD" -e "$work" "$binary" || fail "kelora holds a path of the build machine"
echo "kelora: PIE, BIND_NOW, RELRO, stack protector, stripped, no build path"
step "installing it with apt-get"
tools/deps.sh --deb "$deb" >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log"
    fail "apt-get could not install $deb"
}
dpkg-query -W -f='${Package} ${Version} ${Status}\n' kelora
validate /usr/share/applications/$app_id.desktop /usr/share/metainfo/$app_id.metainfo.xml
grep -q "<release version=\"$upstream\"" /usr/share/metainfo/$app_id.metainfo.xml \
    || fail "the AppStream release is not $upstream"
for size in 16 22 24 32 48 64 128 256; do
    icon=/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
    [[ $(file "$icon") == *"PNG image data, $size x $size"* ]] \
        || fail "$icon is not a $size x $size PNG"
done

step "the manual page and the command line, without a display"
# Nothing of the session reaches these runs: no display, and a locale only where given.
bare() { env -i PATH=/usr/bin:/bin HOME="$HOME" "$@"; }
# Wide lines, so that no word the checks look for is hyphenated.
page=$(MANPAGER=cat MANWIDTH=250 bare man kelora 2>&1) || fail "man kelora failed: $page"
page=$(tr -s ' ' <<<"$page")
for word in "--help" "--version" QT_QPA_PLATFORM QT_SCALE_FACTOR LANGUAGE LC_ALL LANG \
    /usr/share/applications/$app_id.desktop "GNU General Public License"; do
    grep -q -- "$word" <<<"$page" || fail "the manual page does not mention $word"
done
echo "man kelora: $(head -n 1 <<<"$page" | tr -s ' ')"
expect() { # expect STATUS FIRST-LINE COMMAND... : status and first line of all its output
    local want_status=$1 want=$2 output status=0
    shift 2
    output=$("$@" 2>&1) || status=$?
    printf '%s\n' "$output" | sed 's/^/    /'
    [ "$status" -eq "$want_status" ] || fail "$* ended with $status, not $want_status"
    [ "$(head -n 1 <<<"$output")" = "$want" ] || fail "$* began with: $(head -n 1 <<<"$output")"
}
expect 0 "Usage: kelora [--help | --version]" bare kelora --help
expect 0 "Kelora $upstream" bare kelora --version
expect 0 "භාවිතය: kelora [--help | --version]" bare LANG=si_LK.UTF-8 kelora --help
expect 0 "பயன்பாடு: kelora [--help | --version]" bare LANG=ta_LK.UTF-8 kelora --help
expect 2 "kelora: unknown option '--bogus'" bare kelora --bogus
expect 1 "kelora: no display could be opened; Kelora needs a desktop session (X11 or Wayland)" \
    bare kelora
expect 1 "kelora: කිසිදු තිරයක් විවෘත කළ නොහැකි විය; කෙලෝරා සඳහා වැඩතල සැසියක් අවශ්‍යයි (X11 හෝ Wayland)" \
    bare LANG=si_LK.UTF-8 DISPLAY=:7391 kelora

step "starting the installed program under openbox in Xvfb"
in_xvfb 180 "$self" --session "$work/kelora.log" "$PWD/assets/pictures/portal.window.icon.ico" \
    </dev/null
step "the installed program's button names, as a screen reader hears them in English, Sinhala and Tamil"
for language in "C.UTF-8 en" "si_LK.UTF-8 si" "ta_LK.UTF-8 ta"; do
    read -r locale column <<<"$language"
    in_xvfb 120 dbus-run-session -- \
        "$self" --names "$locale" "$column" "$work/names.log" </dev/null \
        2> >(grep -v 'Failed to set fd limit' >&2)
done
step "the package installs, starts, runs and speaks Sinhala and Tamil"
