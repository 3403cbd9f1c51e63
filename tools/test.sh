#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the tests need on Debian 12 or 13, builds Kelora and runs every test headless:
# once as built for use, once with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer;
# then builds the Debian package in a clean system of this release and checks it (needs root or
# sudo).
# Both runs include the short run of the seeded exerciser (tests/tst_exerciser.cpp). Each stage
# prints its time.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
stage_started=$SECONDS
# stage_done NAME: the time of the stage just ended, and of the run so far.
stage_done() {
    echo "test.sh: $1 took $((SECONDS - stage_started)) s ($((SECONDS - started)) s in all)"
    stage_started=$SECONDS
}

tools/deps.sh build fonts test
jobs="$(nproc)"
# The upstream tarball first: the Debian packages and the Windows files are built from it.
rm -rf build-tarball
tarball=$(tools/tarball.sh build-tarball)
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DKELORA_BENCH=ON \
    >/dev/null
# Not a single compiler warning, on any supported release.
cmake --build build-test -j"$jobs" 2>&1 | tee build-test/build.log
warnings=$(grep -c 'warning:' build-test/build.log || true)
echo "test.sh: $warnings compiler warnings on $(. /etc/os-release && echo "$PRETTY_NAME")"
[ "$warnings" -eq 0 ] || { grep -A3 'warning:' build-test/build.log; exit 1; }
ctest --test-dir build-test --output-on-failure -j"$jobs"
stage_done "the build and its suites"

# The program on Wayland: weston's headless compositor, the minimise and close images.
tools/wayland-check.sh build-test
stage_done "the Wayland check"

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"
stage_done "the sanitized build and its suites"

# The Debian source package built for this release in a clean system of it, with the suites,
# twice, checked by lintian and autopkgtest (tools/debian-package.sh); then the package as a
# user's system meets it, and the upstream install beside it.
. /etc/os-release
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" env KELORA_TARBALL="$tarball" tools/debian-package.sh
stage_done "the Debian source package"
deb=$(ls build-deb-"$VERSION_CODENAME"/out/kelora_*_amd64.deb)
tools/check-package.sh "$deb" build-test
stage_done "the package check"

# The Windows build needs Debian 13's MinGW-w64 and Qt 6.8 tools (tools/windows.sh) and runs when
# KELORA_QT_MINGW names the static Qt for MinGW; CI takes the one kept beside the repository.
shared_qt=../shared/windows/qt6.8.2-mingw-w64-x86_64-static.tar.xz
if [ -z "${KELORA_QT_MINGW:-}" ] && [ "${CI:-}" = true ] && [ -f "$shared_qt" ]; then
    export KELORA_QT_MINGW=$PWD/$shared_qt
fi
windows_here=true
[ "${VERSION_CODENAME:-}" = bookworm ] && windows_here=false

# In CI, or when asked with KELORA_RELEASES (code names, "none" for none): the package installed,
# removed and purged in a clean system of this release (tools/piuparts.sh), and the other
# supported Debian release from nothing, in a system of its own (tools/debian-release.sh, which
# does the same for its package there, and runs the Windows stage when this machine cannot).
# The run of this script in there goes no further than its own release.
releases=${KELORA_RELEASES:-}
if [ -z "$releases" ] && [ "${CI:-}" = true ]; then
    releases=$(printf '%s\n' bookworm trixie | grep -vx "${VERSION_CODENAME:-}" || true)
fi
if [ -n "$releases" ] && [ "$releases" != none ]; then
    tools/piuparts.sh "$deb"
    stage_done "piuparts on ${VERSION_CODENAME:-this release}"
fi
windows_there=false
for release in $releases; do
    [ "$release" = none ] && continue
    if [ "$windows_here" = false ] && [ "$release" != bookworm ] && [ "$windows_there" = false ] \
        && [ -n "${KELORA_QT_MINGW:-}" ]; then
        windows_there=true
        tools/debian-release.sh "$release" "$PWD/build-test/kelora"
    else
        KELORA_QT_MINGW="" tools/debian-release.sh "$release" "$PWD/build-test/kelora"
    fi
    stage_done "Debian $release"
done

# The Windows build, from the tarball's tree as unpacked for the Debian package: cross-built
# with MinGW-w64, its suites run under Wine, the installer made and checked against the Linux
# build's window.
if [ "$windows_here" = true ] && [ -n "${KELORA_QT_MINGW:-}" ]; then
    version=$(. tools/lib.sh && project_version)
    (cd "build-deb-$VERSION_CODENAME/src/kelora-$version" \
        && KELORA_WINDOWS_BUILD="$OLDPWD/build-windows" tools/windows.sh "$OLDPWD/build-test/kelora")
    stage_done "the Windows build"
elif [ "$windows_there" = false ]; then
    echo "test.sh: the Windows stage is skipped; it runs on Debian 13 with KELORA_QT_MINGW=<static Qt for MinGW, folder or tarball> tools/test.sh, or from Debian 12 in its Debian 13 stage (KELORA_RELEASES=trixie)"
fi

# CI rehearses the release with the files its stages made: sums, signature (a throwaway key),
# winget manifests checked against their schemas (tools/release.sh).
if [ "${CI:-}" = true ] && [ -n "$releases" ] && [ "$releases" != none ]; then
    tools/release.sh --gather
    stage_done "the release rehearsal"
fi
echo "test.sh: every stage passed in $((SECONDS - started)) s"
