#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Kelora for 64-bit Windows on Debian 13 with MinGW-w64 against a static Qt, so that
# kelora.exe is one file needing only Windows' own DLLs; runs its test suites under Wine, and,
# where the build has them, makes the installer and checks it as a user would.
#
#   tools/windows.sh [LINUX_KELORA]
#
# The static Qt for MinGW comes from KELORA_QT_MINGW: a folder holding lib/cmake/Qt6, or a
# tarball of one, unpacked once into the cache. Without it, the same Qt is built once from
# Debian's own qt6-base source into the cache (tools/build-qt-mingw.sh, about an hour on two
# cores). Either way it must be the version of the host's Qt, whose tools the build uses: Debian
# 13's 6.8 (GCC 14's MinGW-w64 links it; Debian 12's GCC 12 cannot).
# KELORA_WINDOWS_BUILD names the build folder (build-windows).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/lib.sh
me=windows.sh
root=$PWD
build=${KELORA_WINDOWS_BUILD:-build-windows}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/kelora

stage() { echo "$me: $1 ($(date -u +%H:%M:%S))"; }

tools/deps.sh build fonts windows

# The host's Qt, whose moc, rcc, uic and lrelease the build runs; the Qt for MinGW must be the
# same version.
host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev)
host_qt=${host_qt%%[+-]*}
case $host_qt in
6.[0-7].*)
    fail "the host's Qt is $host_qt: the Windows build needs Debian 13 (Qt 6.8, GCC 14's" \
        "MinGW-w64); run it there, e.g. through tools/debian-release.sh trixie" ;;
esac
qt_name=qt$host_qt-mingw-w64-x86_64-static

# A static Qt: libraries and plugins are archives, linked into the program.
usable_qt() {
    [ -f "$1/lib/cmake/Qt6/Qt6Config.cmake" ] && [ -f "$1/lib/libQt6Core.a" ] \
        && [ -f "$1/plugins/platforms/libqwindows.a" ] && [ -f "$1/plugins/platforms/libqoffscreen.a" ]
}
qt_version() {
    sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' "$1/lib/cmake/Qt6/Qt6ConfigVersionImpl.cmake" 2>/dev/null
}

# A tarball is unpacked once per tarball (name, size and time), next to the others.
unpacked_qt() {
    local tarball=$1 key dir
    key=$(stat -c '%n %s %Y' "$(realpath "$tarball")" | sha256sum | cut -c1-12)
    dir=$cache/qt-$key
    if [ ! -f "$dir/.unpacked" ]; then
        rm -rf "$dir" && mkdir -p "$dir"
        tar -xf "$tarball" -C "$dir" 2>/dev/null \
            || fail "KELORA_QT_MINGW=$tarball could not be unpacked; name a Qt for MinGW (folder or tarball)"
        touch "$dir/.unpacked"
    fi
    # The tarball holds one folder, or the Qt itself.
    if usable_qt "$dir"; then echo "$dir"; else echo "$dir"/*/; fi
}

if [ -n "${KELORA_QT_MINGW:-}" ]; then
    if [ -f "$KELORA_QT_MINGW" ]; then
        qt=$(unpacked_qt "$KELORA_QT_MINGW")
    else
        qt=$KELORA_QT_MINGW
    fi
    qt=${qt%/}
    usable_qt "$qt" \
        || fail "KELORA_QT_MINGW=$KELORA_QT_MINGW is no static Qt 6 for MinGW-w64 (lib/cmake/Qt6, lib/libQt6Core.a and the windows and offscreen platforms' plugins/platforms/*.a are needed)"
    [ "$(qt_version "$qt")" = "$host_qt" ] \
        || fail "KELORA_QT_MINGW=$KELORA_QT_MINGW is Qt $(qt_version "$qt"), the host's Qt (its tools) is $host_qt; they must be the same"
else
    qt=$cache/$qt_name
    if ! usable_qt "$qt"; then
        stage "no Qt $host_qt for MinGW in $qt and no KELORA_QT_MINGW: building it (about an hour)"
        tools/build-qt-mingw.sh "$qt" "$cache/qt-build" \
            || fail "building Qt for MinGW failed (log above); or set KELORA_QT_MINGW to a Qt for MinGW"
        usable_qt "$qt" || fail "the Qt built in $qt is incomplete; set KELORA_QT_MINGW to a Qt for MinGW"
    fi
fi

stage "configuring $build against $qt"
mkdir -p "$build"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >"$build/configure.log" 2>&1 \
    || { tail -n 20 "$build/configure.log" >&2
         fail "configuring against the Qt in $qt failed; set KELORA_QT_MINGW to a working Qt for MinGW"; }

stage "building"
cmake --build "$build" -j"$(nproc)" --target kelora
# Every test program links the whole static Qt: the time it takes is shown, as CI pays it.
started=$SECONDS
cmake --build "$build" -j"$(nproc)"
stage "the test programs built and linked in $((SECONDS - started)) s"

stage "running the test suites under Wine"
"$build/wine-run.sh" wineboot --init
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

# Signing: KELORA_SIGN_PKCS12 names the certificate to sign with (see pack.cmake). In CI, without
# one, a throwaway self-signed certificate is made here, and the check verifies the signatures
# against it; elsewhere the files stay unsigned, and the installer target says so.
if [ -z "${KELORA_SIGN_PKCS12:-}" ] && [ "${CI:-}" = true ]; then
    signing=$(realpath "$build")/test-signing
    rm -rf "$signing" && mkdir -p "$signing"
    openssl req -x509 -newkey rsa:3072 -nodes -days 2 -subj "/CN=Kelora throwaway test signing" \
        -addext extendedKeyUsage=codeSigning -keyout "$signing/key.pem" -out "$signing/cert.pem" \
        2>/dev/null || fail "openssl could not make a test certificate"
    openssl pkcs12 -export -in "$signing/cert.pem" -inkey "$signing/key.pem" -passout pass: \
        -out "$signing/test.pfx" || fail "openssl could not pack the test certificate"
    export KELORA_SIGN_PKCS12=$signing/test.pfx KELORA_SIGN_CA=$signing/cert.pem
    stage "signing with a throwaway test certificate ($signing)"
fi

# What is made of the build, where the build knows how.
targets=$(cmake --build "$build" --target help)
if grep -q '^\.\.\. installer$' <<<"$targets"; then
    stage "making the installer and the portable zip"
    cmake --build "$build" --target installer
    # Packed again from a stage of its own: the same bytes, signatures included.
    again=$build/packed-again
    rm -rf "$again" && mkdir -p "$again"
    cmake -D arguments="$build/packaging/windows/pack-arguments.cmake" -D output_dir="$again" \
        -D work="$again/work" -P packaging/windows/pack.cmake >"$again/pack.log" 2>&1 \
        || { cat "$again/pack.log"; fail "packing again failed"; }
    for file in "$again"/kelora-*-setup.exe "$again"/kelora-*-portable.zip; do
        cmp "$file" "$build/$(basename "$file")" \
            || fail "$(basename "$file") packed twice differs"
    done
    stage "packed twice: the same setup and zip, byte for byte"
fi
if [ -x tools/windows-check.sh ]; then
    stage "checking the installer under Wine"
    tools/windows-check.sh "$build" "$@"
fi
if [ -x tools/windows-uia-check.sh ]; then
    stage "reading its windows through UI Automation, as screen readers do"
    tools/windows-uia-check.sh "$build"
fi
stage "done"
