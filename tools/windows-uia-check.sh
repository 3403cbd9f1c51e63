#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the Windows build's windows the way NVDA and Narrator read them, through UI Automation,
# under Wine in Xvfb with a fresh prefix, with the display language English, Sinhala and Tamil.
# In each language, for the portal window and for the about window (opened by a click on its
# button): every named button is a Button, with the name tests/accessible-names.tsv gives it in
# that language (the table the Linux package check compares AT-SPI's names with) and the box of
# its control; the date, the time and the credit line are texts; the focus, moved with Tab or to
# the about window's button as that opens, is announced on the buttons by the table's names; the
# portal's clock ticks while and after its tree is read. Where UI Automation can tell, no element
# offers the Text pattern, every button the Invoke pattern, and invoking the Lakbima button asks
# the browser for its address, the about window's button brings the portal back and the close
# image ends the program; Wine 10's client cannot reach patterns at all, and the check then says
# what it could not show (clicking instead where it must go on). Prints the elements counted in
# each window and language and the names that differ from the table; status 1, naming each
# fault, when anything is wrong.
#
#   tools/windows-uia-check.sh BUILD_DIR
#
# BUILD_DIR is a Windows build: its staged kelora.exe is read (packaging/windows/stage/, made
# by the installer target), or else the one its kelora target built. The UI Automation client,
# tools/windows-uia.cpp, is built here with MinGW-w64. It needs Wine 10 (Debian 13's): Wine 8
# has no UI Automation client.
set -euo pipefail
self=$(realpath "$0")
root=$(realpath "$(dirname "$self")/..")
. "$root/tools/lib.sh"

readonly table=$root/tests/accessible-names.tsv
readonly about_spec=$root/about/about_spec.cpp
# Each display language: the Unix locale Wine takes it from, and the table's column.
# (Tamil as India's: X11 knows no ta_LK.UTF-8, and Wine's windows in it would carry no title.)
readonly languages=("C.UTF-8 en" "si_LK.UTF-8 si" "ta_IN.UTF-8 ta")
readonly about_control=Command43
readonly link_control=lakbima
readonly close_control=Image4
readonly button_type=50000 text_type=50020

caption=$(window_field caption)
credit_line=$(sed -n 's/.*{\.name = L("Label1").*\.caption = L("\([^"]*\)").*/\1/p' "$portal_spec")
# The about window's own row, as lib.sh's window_field reads the portal's.
about_field() {
    sed -n '/^const WindowSpec kAbout{/,/^};/p' "$about_spec" \
        | sed -n "s/^ *\.$1 = \(L(\"\)\{0,1\}\([^\")]*\)\(\")\)\{0,1\},.*/\2/p"
}
about_caption=$(about_field caption)
if [ -z "$caption" ] || [ -z "$about_caption" ] || [ -z "$credit_line" ]; then
    fail "the windows' captions and the credit line are not where the check reads them"
fi

# box_of SPEC NAME: "left top width height" of that window's control, in twips (lib.sh's
# control_box, for either window).
box_of() {
    local row field values=()
    row=$(grep -F "{.name = L(\"$2\")" "$1" | head -n 1)
    [ -n "$row" ] || fail "no control $2 in $1"
    for field in left top width height; do
        values+=("$(sed -n "s/.*\.$field = \(-\{0,1\}[0-9]*\).*/\1/p" <<<"$row")")
    done
    echo "${values[*]}"
}

# names_in COLUMN: the table's rows as `WINDOW CONTROL NAME`, each name in that column's language.
names_in() {
    awk -F'\t' -v OFS='\t' -v column="$1" '
        NR == 1 { for (i = 1; i <= NF; i++) if ($i == column) c = i; next }
        { print $1, $2, $c }' "$table"
}

# expected WINDOW COLUMN SPEC WIDTH HEIGHT: what the window must show a screen reader, a line
# each: `button CONTROL NAME LEFT TOP WIDTH HEIGHT` for every button the table names, its box in
# pixels (15 twips each) and only the part inside the client area of WIDTH x HEIGHT twips, where
# the control is a widget; `text CONTROL NAME LEFT TOP WIDTH HEIGHT` for each text, its name - where
# it may be any, and * where its box may be anywhere along the row (the credit line runs across
# the window, and out of it: then its box is empty).
expected() {
    local window=$1 column=$2 spec=$3 width=$4 height=$5 control name kind
    {
        names_in "$column" | awk -F'\t' -v window="$window" '$1 == window { print "button\t" $2 "\t" $3 }'
        if [ "$window" = portal ]; then
            printf 'text\tLabel2\t-\ntext\tLabel3\t-\ntext\tLabel1\t%s\n' "$credit_line"
        fi
    } | while IFS=$'\t' read -r kind control name; do
        [ -n "$name" ] || fail "no $column name for $window $control in $table"
        printf '%s\t%s\t%s\t%s\n' "$kind" "$control" "$name" "$(box_of "$spec" "$control")"
    done | awk -F'\t' -v OFS='\t' -v w="$width" -v h="$height" '
        function px(t) { return int(t / 15 + 0.5) }
        {
            split($4, b, " ")
            left = b[1] < 0 ? 0 : b[1]; top = b[2] < 0 ? 0 : b[2]
            right = b[1] + b[3] > w ? w : b[1] + b[3]; bottom = b[2] + b[4] > h ? h : b[2] + b[4]
            l = px(left); t = px(top); bw = px(right) - l; bh = px(bottom) - t
            if ($2 == "Label1") { l = "*"; bw = "*" }
            print $1, $2, $3, l, t, bw, bh
        }'
}

# compare_reading READING EXPECTED: the client's reading of a window against what it must show;
# prints a line for each fault and, last, `counted ELEMENTS BUTTONS TEXTS DIFFERING UNREADABLE`:
# DIFFERING the table's names no button has, UNREADABLE the elements whose patterns this UI
# Automation cannot tell.
compare_reading() {
    awk -F'\t' -v button_type=$button_type -v text_type=$text_type '
        function near(want, got) { return want == "*" || (got - want <= 1 && want - got <= 1) }
        function box(l, t, w, h) { return l "," t " " w "x" h }
        FNR == NR {
            if ($1 == "button") {
                control[$3] = $2; bl[$3] = $4; bt[$3] = $5; bw[$3] = $6; bh[$3] = $7
            } else {
                texts++; tc[texts] = $2; tn[texts] = $3
                tl[texts] = $4; tt[texts] = $5; tw[texts] = $6; th[texts] = $7
            }
            next
        }
        $1 != "element" { next }
        {
            elements++
            name = $9; where = "\"" name "\" (" box($3, $4, $5, $6) ")"
            if ($7 == "?" || ($2 == button_type && $8 == "?")) unreadable++
            else if ($7 != "0") print "offers the Text pattern: " where
            if ($2 == button_type) {
                buttons++
                if (!(name in control)) { print "a button no table row names: " where; next }
                if (seen[name]++) { print "two buttons named " where; next }
                if (!(near(bl[name], $3) && near(bt[name], $4) && near(bw[name], $5) \
                      && near(bh[name], $6)))
                    print control[name] " is at " box($3, $4, $5, $6) ", its control at " \
                        box(bl[name], bt[name], bw[name], bh[name]) ": " where
                if ($8 == "0") print control[name] " offers no Invoke pattern: " where
            } else if ($2 == text_type) {
                textcount++
                for (i = 1; i <= texts; i++) {
                    if (matched[i] || (tn[i] != "-" && tn[i] != name)) continue
                    # The credit line out of the window has an empty box.
                    if ((near(tl[i], $3) && near(tt[i], $4) && near(tw[i], $5) && near(th[i], $6)) \
                        || (tl[i] == "*" && $5 == 0 && $6 == 0)) { matched[i] = 1; break }
                }
                if (i > texts) print "a text where no label is: " where
            } else {
                print "neither a button nor a text, type " $2 ": " where
            }
        }
        END {
            for (name in control)
                if (!seen[name]) { print "no button named \"" name "\" (" control[name] ")"; differing++ }
            for (i = 1; i <= texts; i++)
                if (!matched[i]) print "no text at " tc[i] " (" box(tl[i], tt[i], tw[i], th[i]) ")"
            printf "counted %d %d %d %d %d\n", elements, buttons, textcount, differing, unreadable
        }' "$2" "$1"
}

# uia ARGUMENT...: the client, run under the check's own locale (which passes names as UTF-8).
uia() { wine "$work/windows-uia.exe" "$@"; }

# read_window TITLE FILE: the window's elements, read through UI Automation into FILE.
read_window() {
    local started=$EPOCHREALTIME
    uia "$1" >"$2" 2>"$2.errors" || fail "reading \"$1\" failed: $(cat "$2.errors")"
    echo "read \"$1\" in $(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }') s:" \
        "$(grep -c '^element' "$2") elements"
}

# check_window LABEL READING EXPECTED WIDTH HEIGHT: compares, prints the faults and the figures,
# and records both.
check_window() {
    local label=$1 reading=$2 faults elements buttons texts differing unreadable line
    faults=$(compare_reading "$reading" "$3")
    read -r _ elements buttons texts differing unreadable < <(grep '^counted ' <<<"$faults")
    while read -r line; do
        [ -z "$line" ] || problems+=("$label: $line")
        [ -z "$line" ] || echo "    $line"
    done < <(grep -v '^counted ' <<<"$faults")
    # The client area's size, in pixels.
    local size
    size=$(awk -F'\t' '$1 == "window" { print $2 "x" $3 }' "$reading")
    [ "$size" = "$(($4 / 15))x$(($5 / 15))" ] \
        || problems+=("$label: the client area is $size, not $(($4 / 15))x$(($5 / 15))")
    echo "$label: $elements elements, $buttons buttons, $texts texts; $differing names differ from the table"
    if ((unreadable)); then
        echo "$label: whether $unreadable elements offer the Text and Invoke patterns, this UI Automation cannot tell"
        unshown+=("$label: the Text and Invoke patterns of $unreadable elements")
    fi
    figures+=("$(printf '%-8s %-3s %3d elements (%d buttons, %d texts), %d names differing' \
        "${label% *}" "${label#* }" "$elements" "$buttons" "$texts" "$differing")")
}

# time_moved_on TIME: reads the portal again into `after`; status 0 when its time is no longer TIME.
time_moved_on() {
    uia "$caption" >"$work/again.txt" 2>/dev/null || return 1
    after=$(text_at "$work/again.txt" Label3)
    [ "$after" != "$1" ]
}

# The time oval's pixels, as the screen shows them now.
oval_shot() {
    local left top width height
    read -r left top width height <<<"$(box_of "$portal_spec" Label3)"
    import -window "$win" -crop "$((width / 15))x$((height / 15))+$((left / 15))+$((top / 15))" \
        +repage "$1"
}
oval_differs() {
    local count
    count=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    [[ $count =~ ^[0-9]+ ]] || fail "the time oval's pictures cannot be compared: $count"
    ((BASH_REMATCH[0] > 0))
}
oval_changed() {
    oval_shot "$work/oval-now.png"
    oval_differs "$1" "$work/oval-now.png"
}

# Starts kelora.exe under LOCALE and waits for the portal window; sets win, x, y, app.
start_program() {
    rm -f "$work/app.status"
    ( status=0; env -u LC_ALL LOCPATH="$work/locales" LANG="$1" wine "$program" >"$work/app.log" 2>&1 \
        || status=$?; echo "$status" >"$work/app.status" ) &
    app=$!
    on_exit kill "$app"
    win=$(window_named 60 "$caption") \
        || fail "no window \"$caption\" under $1 within 60 s; the program said: $(cat "$work/app.log")"
    eval "$(xdotool getwindowgeometry --shell "$win")"
    x=$X y=$Y
    # The clock's first tick and the first paint.
    sleep 2
}

# press CONTROL: a click on the middle of that control of the portal window.
press() {
    local left top width height
    read -r left top width height <<<"$(box_of "$portal_spec" "$1")"
    xdotool mousemove $((x + (left + width / 2) / 15)) $((y + (top + height / 2) / 15)) click 1
}

# name_of WINDOW CONTROL COLUMN: the table's name for it.
name_of() {
    names_in "$3" | awk -F'\t' -v window="$1" -v control="$2" '$1 == window && $2 == control { print $3 }'
}

# listen TITLE: starts listening for the keyboard focus's moves, as a screen reader does, for 8 s.
listen() {
    events=$work/focus-$((++listened)).txt
    uia "$1" --focus 8 >"$events" 2>&1 &
    listener=$!
    wait_for 20 grep -q '^listening' "$events" || fail "the focus listener did not start: $(cat "$events")"
}

# announced LABEL WINDOW COLUMN AT_LEAST: what the listener heard: every button that took the
# focus is named as the table names a button of either window, and at least AT_LEAST different
# ones are the window WINDOW's.
announced() {
    local label=$1 window=$2 column=$3 at_least=$4 line buttons
    wait "$listener" || fail "$label: the focus listener failed: $(cat "$events")"
    grep '^focus' "$events" | cut -f2- | tr '\t' ' ' | sed 's/^/    focus: /'
    names_in "$column" >"$events.names"
    while read -r line; do
        problems+=("$label: $line")
        echo "    $line"
    done < <(awk -F'\t' -v type=$button_type '
        FNR == NR { named[$3] = 1; next }
        $1 == "focus" && $2 == type && !($9 in named) {
            print "the focus went to a button the table does not name: \"" $9 "\""
        }' "$events.names" "$events")
    buttons=$(awk -F'\t' -v window="$window" -v type=$button_type '
        FNR == NR { if ($1 == window) own[$3] = 1; next }
        $1 == "focus" && $2 == type && ($9 in own) && !seen[$9]++ { n++ }
        END { print n + 0 }' "$events.names" "$events")
    echo "$label: the focus announced on $buttons different buttons of the window"
    ((buttons >= at_least)) \
        || problems+=("$label: the focus announced on $buttons different buttons of the window, not at least $at_least")
}

# click TITLE SPEC CONTROL: a click on the middle of that control of the window TITLE: the
# portal's place is known, another window's client area UI Automation places.
click() {
    local left top width height origin_x origin_y
    if [ "$1" = "$caption" ]; then
        press "$3"
        return
    fi
    read -r left top width height <<<"$(box_of "$2" "$3")"
    read -r origin_x origin_y < <(uia "$1" | awk -F'\t' '$1 == "window" { print $4, $5 }')
    xdotool mousemove $((origin_x + (left + width / 2) / 15)) $((origin_y + (top + height / 2) / 15)) \
        click 1
}

# activate LABEL TITLE NAME [SPEC CONTROL]: invokes the button of that name through UI
# Automation. Where this UI Automation cannot invoke at all (Wine 10's), that is recorded as not
# shown, and the control, if given, is clicked instead so that the check goes on.
activate() {
    local label=$1 title=$2 name=$3 status=0
    uia "$title" --invoke "$name" >/dev/null 2>"$work/invoke.log" || status=$?
    case $status in
    0) echo "$label: invoked \"$name\"" ;;
    4)
        echo "$label: \"$name\" cannot be invoked through this UI Automation${5:+; its control clicked instead}"
        unshown+=("$label: invoking \"$name\"")
        [ -z "${5:-}" ] || click "$title" "$4" "$5"
        ;;
    *) problems+=("$label: invoking \"$name\" failed: $(cat "$work/invoke.log")") ;;
    esac
    return "$status"
}

# text_at READING CONTROL: the name of the text read at that label's place.
text_at() {
    local left top _w _h
    read -r left top _w _h <<<"$(box_of "$portal_spec" "$2")"
    awk -F'\t' -v l=$((left / 15)) -v t=$((top / 15)) -v type=$text_type '
        $1 == "element" && $2 == type && ($3 - l) ^ 2 <= 1 && ($4 - t) ^ 2 <= 1 { print $9; exit }' "$1"
}

# One display language: the portal, its clock, the focus, a link, the about window and back, the
# close image.
check_language() {
    local locale=$1 column=$2 reading expected_list before after name address
    step "$column ($locale)"
    start_program "$locale"
    echo "window \"$caption\" shown at $x,$y"

    reading=$work/$column-portal.txt
    expected_list=$work/$column-portal-expected.txt
    expected portal "$column" "$portal_spec" "$(window_field clientWidth)" "$(window_field clientHeight)" \
        >"$expected_list"
    # The clock goes on while the tree is read (the time oval's pixels change between shots a
    # second apart) and after it (they change, and so does the time UI Automation reads).
    local reader shots=0 changes=0 started=$EPOCHREALTIME
    oval_shot "$work/oval-0.png"
    uia "$caption" >"$reading" 2>"$reading.errors" &
    reader=$!
    while sleep 1 && ! ended "$reader"; do
        oval_shot "$work/oval-$((shots + 1)).png"
        oval_differs "$work/oval-$shots.png" "$work/oval-$((shots + 1)).png" && changes=$((changes + 1))
        shots=$((shots + 1))
    done
    wait "$reader" || fail "reading \"$caption\" failed: $(cat "$reading.errors")"
    echo "read \"$caption\" in $(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }') s;" \
        "meanwhile the time oval changed between $changes of $shots shots a second apart"
    ((shots < 2 || changes > 0)) \
        || problems+=("portal $column: the time oval stood still while the tree was read ($shots shots)")
    check_window "portal $column" "$reading" "$expected_list" "$(window_field clientWidth)" \
        "$(window_field clientHeight)"
    before=$(text_at "$reading" Label3)
    echo "read: the date \"$(text_at "$reading" Label2)\", the time \"$before\""
    oval_shot "$work/oval-after.png"
    if wait_for 3 oval_changed "$work/oval-after.png"; then
        after=$before
        wait_for 6 time_moved_on "$before" \
            || problems+=("portal $column: the time read through UI Automation stays \"$before\"")
        echo "after the reading the clock goes on: the oval's pixels change; read again, \"$before\" is \"$after\""
    else
        problems+=("portal $column: the time oval's pixels did not change within 3 s after the tree was read")
        echo "the time oval did not change: the window no longer paints"
    fi

    listen "$caption"
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    for _ in 1 2 3; do
        xdotool key Tab
        sleep 0.7
    done
    announced "portal $column" portal "$column" 3

    name=$(name_of portal "$link_control" "$column")
    address=$(sed -n "s/.*\"$link_control\"_L1.*\.host = \"\([^\"]*\)\"_L1, \.path = \"\([^\"]*\)\"_L1.*/http:\/\/\1\2/p" \
        "$root/portal/link_catalogue.h")
    [ -n "$address" ] || fail "no address for $link_control in portal/link_catalogue.h"
    rm -f "$work/opened"
    if activate "portal $column" "$caption" "$name"; then
        wait_for 10 test -s "$work/opened" || true
        [ "$(cat "$work/opened" 2>/dev/null)" = "$address" ] \
            || problems+=("portal $column: invoking \"$name\" asked the browser for \"$(cat "$work/opened" 2>/dev/null)\", not $address")
        echo "invoking \"$name\" asked the browser for $(cat "$work/opened" 2>/dev/null)"
    fi

    # The about window's button takes the focus as the window opens.
    listen "$caption"
    press "$about_control"
    window_named 20 "$about_caption" >/dev/null \
        || fail "no window \"$about_caption\" within 20 s of a click on $about_control"
    sleep 1
    reading=$work/$column-about.txt
    expected_list=$work/$column-about-expected.txt
    expected about "$column" "$about_spec" "$(about_field clientWidth)" "$(about_field clientHeight)" \
        >"$expected_list"
    read_window "$about_caption" "$reading"
    check_window "about $column" "$reading" "$expected_list" "$(about_field clientWidth)" \
        "$(about_field clientHeight)"
    announced "about $column" about "$column" 1

    activate "about $column" "$about_caption" "$(name_of about Command1 "$column")" "$about_spec" Command1 \
        || true
    win=$(window_named 20 "$caption") || fail "the about window's button did not bring \"$caption\" back"
    echo "\"$caption\" is back"

    name=$(name_of portal "$close_control" "$column")
    activate "portal $column" "$caption" "$name" "$portal_spec" "$close_control" || true
    if wait_for 15 test -s "$work/app.status"; then
        wait "$app" 2>/dev/null || true
        [ "$(cat "$work/app.status")" = 0 ] \
            || problems+=("portal $column: the program ended with status $(cat "$work/app.status") after \"$name\"")
        echo "\"$name\" ended the program with status $(cat "$work/app.status")"
    else
        problems+=("portal $column: \"$name\" did not end the program within 15 s")
        wineserver -k
    fi
}

session() {
    local build=$1
    work=$build/uia-check
    rm -rf "$work"
    mkdir -p "$work/bin" "$work/locales"
    problems=() figures=() unshown=() listened=0
    local started_at=$SECONDS
    wine_session "$work"

    local version
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
    program=$build/packaging/windows/stage/kelora-$version/kelora.exe
    [ -f "$program" ] || program=$build/kelora.exe
    [ -f "$program" ] || fail "no kelora.exe in $build: build its kelora target"
    echo "reading $program"

    step "the UI Automation client"
    x86_64-w64-mingw32-g++ -municode -O2 -static -o "$work/windows-uia.exe" \
        "$root/tools/windows-uia.cpp" -luiautomationcore -lole32 -loleaut32 -luuid \
        || fail "tools/windows-uia.cpp could not be built"
    echo "built $work/windows-uia.exe"

    step "a fresh 64-bit Wine prefix, Windows 10, the Sinhala and Tamil locales"
    wine wineboot --init >/dev/null 2>&1 || true
    wineserver -w
    [ -d "$WINEPREFIX/drive_c/windows/system32" ] || fail "wineboot made no prefix in $WINEPREFIX"
    wine winecfg -v win10 >/dev/null 2>&1
    local language locale column
    for language in "${languages[@]}"; do
        read -r locale column <<<"$language"
        [[ $locale == C.* ]] || make_locale "$work/locales" "$locale"
    done
    echo "made ${languages[*]:1}"

    for language in "${languages[@]}"; do
        read -r locale column <<<"$language"
        check_language "$locale" "$column"
    done

    step "figures"
    printf '%s\n' "${figures[@]}"
    if ((${#unshown[@]})); then
        echo "not shown here, as this UI Automation cannot (see docs/testing.md for a Windows with NVDA):"
        printf '    %s\n' "${unshown[@]}"
    fi
    echo "the check took $((SECONDS - started_at)) s"
    if ((${#problems[@]})); then
        printf '%s\n' "what a screen reader would read wrong:" "${problems[@]/#/    }" >&2
        fail "${#problems[@]} faults"
    fi
    echo "no faults in what this UI Automation can show${unshown:+; ${#unshown[@]} things not shown (above)}"
}

if [ "${1:-}" = --session ]; then
    session "$2"
    exit
fi
[ $# = 1 ] || fail "usage: tools/windows-uia-check.sh BUILD_DIR"
for program in wine wineserver xvfb-run xdotool import compare localedef x86_64-w64-mingw32-g++; do
    command -v "$program" >/dev/null || fail "no $program here: tools/deps.sh windows installs it"
done
in_xvfb 900 "$self" --session "$(realpath "$1")"
