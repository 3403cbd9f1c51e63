#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Kelora's Debian source and binary packages for one Debian release the way the archive
# builds them: the upstream tarball (tools/tarball.sh) and debian/ make the source package, with
# a changelog entry of the release's own (2.0.0-1~deb13 on Debian 13); a minimal system of the
# release, made anew, gets build-essential and the declared build dependencies alone, as sbuild
# gives them; dpkg-buildpackage builds in it as a user, the suites running, and again in
# another folder without them (nocheck), and both must give the same bytes. The release's own
# lintian then checks the .dsc, the .changes and the .debs, and autopkgtest tests the package
# installed in that system.
#
#   tools/debian-package.sh [CODENAME]      this machine's release by default
#
# KELORA_TARBALL names an upstream tarball made before (tools/tarball.sh) to build from.
# Everything happens in build-deb-CODENAME/ (KELORA_DEB_BUILD chooses another folder): the
# system in root/, the packages in out/. A stale system from an earlier or interrupted run is
# removed first, and its mounts are removed on every exit, Ctrl-C included. Needs root.
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
. tools/lib.sh

. /etc/os-release
codename=${1:-${VERSION_CODENAME:?this machine names no release; give a code name}}
[[ $codename =~ ^[a-z]+$ ]] || fail "not a release's code name: $codename"
[ "$(id -u)" -eq 0 ] || fail "making a clean build system with debootstrap needs root"
stage=$(realpath -m "${KELORA_DEB_BUILD:-build-deb-$codename}")
system=$stage/root
out=$stage/out
started=$SECONDS
# timed NAME COMMAND...: runs COMMAND and remembers how long it took under NAME.
declare -A took
timed() {
    local name=$1 began=$SECONDS
    shift
    "$@"
    took[$name]=$((SECONDS - began))
}

# The one version: debian/changelog's newest entry is for project()'s version (an archive's
# epoch, Debian revision and repacking suffix such as +ds aside).
version=$(project_version)
[ -n "$version" ] || fail "CMakeLists.txt: no version in project()"
tools/deps.sh debian-package
newest=$(dpkg-parsechangelog -l debian/changelog -S Version)
upstream=${newest#*:}
upstream=${upstream%-*}
upstream=${upstream%%[+~]*}
[ "$upstream" = "$version" ] \
    || fail "debian/changelog's newest entry is for $newest, the project is at $version"

trap 'exit 130' INT TERM
on_exit unmount_below "$system"

step "a minimal Debian $codename in $system"
rm -rf --one-file-system "$out" "$stage/src"
mkdir -p "$out" "$stage/src"
timed system new_system "$codename" "$system" "$stage/debootstrap.log"
echo "made in ${took[system]} s"

# Each release's package has a version of its own, the release's number after a tilde: an
# upgrade from Debian 12 to 13 moves to the newer one, and the archive's own 2.0.0-1 sorts
# above both. Testing and unstable, which have no number, keep the plain version.
release_number=$(. "$system/etc/os-release" && echo "${VERSION_ID:-}")
suffix=${release_number:+~deb$release_number}
package_version=$newest$suffix

step "the source package kelora $package_version"
orig=$stage/src/kelora_$version.orig.tar.xz
if [ -n "${KELORA_TARBALL:-}" ]; then
    [ "$(basename "$KELORA_TARBALL")" = "kelora-$version.tar.xz" ] \
        || fail "KELORA_TARBALL=$KELORA_TARBALL is not the tarball of $version"
    cp "$KELORA_TARBALL" "$orig"
else
    mv "$(tools/tarball.sh "$stage/src")" "$orig"
fi
tar -xJf "$orig" -C "$stage/src"
tree=$stage/src/kelora-$version
cp -a debian "$tree/debian"
if [ -n "$suffix" ]; then
    # The entry is dated a second after the one before it, so that the same sources give the
    # same bytes.
    maintainer=$(dpkg-parsechangelog -l debian/changelog -S Maintainer)
    date=$(date -u -R -d "@$(($(dpkg-parsechangelog -l debian/changelog -S Timestamp) + 1))")
    {
        printf 'kelora (%s) %s; urgency=medium\n\n' "$package_version" "$codename"
        printf '  * Rebuilt for Debian %s (%s).\n\n' "$release_number" "$codename"
        printf ' -- %s  %s\n\n' "$maintainer" "$date"
        cat debian/changelog
    } >"$tree/debian/changelog"
fi
(cd "$stage/src" && dpkg-source --build "kelora-$version" >/dev/null)
dsc=kelora_${package_version#*:}.dsc
[ -f "$stage/src/$dsc" ] || fail "dpkg-source made no $dsc"
mkdir -p "$system/build"
cp "$stage/src/$dsc" "$orig" "$stage/src"/kelora_*.debian.tar.xz "$system/build/"
ls -l "$system/build"

inside() { chroot "$system" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@" </dev/null; }
# as_builder COMMAND...: COMMAND in /build as the unprivileged user the package is built by.
as_builder() { inside runuser -u builder -- env -C /build HOME=/home/builder "$@"; }

step "build-essential and the build dependencies of $dsc, nothing else"
install_dependencies() {
    inside apt-get update -qq
    inside apt-get install -y -q --no-install-recommends build-essential >"$stage/apt.log" 2>&1 \
        || { cat "$stage/apt.log"; fail "could not install build-essential in $codename"; }
    inside apt-get build-dep -y -q --no-install-recommends "/build/$dsc" >>"$stage/apt.log" 2>&1 \
        || { tail -n 30 "$stage/apt.log"; fail "could not install the build dependencies of $dsc"; }
}
timed dependencies install_dependencies
inside useradd --create-home builder
inside chown -R builder: /build
echo "installed in ${took[dependencies]} s: $(inside dpkg-query -W -f '.\n' | wc -l) packages in the system"

jobs=$(nproc)
# build FOLDER OPTIONS [dpkg-buildpackage ARG...]: the source package unpacked in /build/FOLDER and
# built there with DEB_BUILD_OPTIONS=OPTIONS; its log in the stage.
build() {
    local folder=$1 options=$2
    shift 2
    as_builder mkdir "$folder"
    as_builder dpkg-source --extract "$dsc" "$folder/kelora-$version" >/dev/null
    if ! as_builder env -C "/build/$folder/kelora-$version" DEB_BUILD_OPTIONS="$options" \
        dpkg-buildpackage --no-sign "$@" >"$stage/build-$folder.log" 2>&1; then
        # What CMake could not find (a missing build dependency), then the failed tests and
        # the failing steps.
        { grep -E -A8 '^CMake Error|Could NOT find' "$stage/build-$folder.log" | head -n 30
          grep -E -A4 'tests FAILED|\(Failed\)' "$stage/build-$folder.log" | head -n 20
          grep -E 'error:|Error [0-9]+$' "$stage/build-$folder.log" | tail -n 10; } >&2
        fail "dpkg-buildpackage failed in $codename (its log: $stage/build-$folder.log)"
    fi
}
step "dpkg-buildpackage in $codename, the suites running in dh_auto_test"
timed with_suites build first "parallel=$jobs" -sa
grep -E '^[0-9]+% tests passed|tests failed out of' "$stage/build-first.log" || true
# Debian's hardening flags reached every compile (dh builds verbosely, so each is logged).
compiles=$(grep -E '/usr/bin/c\+\+ .* -o [^ ]+\.o -c ' "$stage/build-first.log" || true)
[ -n "$compiles" ] || fail "no compiler run in $stage/build-first.log to check the flags of"
! grep -v -q -e '-D_FORTIFY_SOURCE=2' <<<"$compiles" \
    || fail "a compile lacks -D_FORTIFY_SOURCE=2 (see $stage/build-first.log)"
echo "$(wc -l <<<"$compiles") compiles, each with Debian's hardening flags"
echo "built in ${took[with_suites]} s"

step "dpkg-buildpackage again, in another folder, without the suites (nocheck)"
timed without_suites build again "nocheck parallel=$jobs" --build-profiles=nocheck --build=binary
! grep -q 'tests passed' "$stage/build-again.log" || fail "the nocheck build ran the suites"
echo "built in ${took[without_suites]} s"
debs=$(cd "$system/build/first" && ls ./*.deb)
for deb in $debs; do
    if ! cmp "$system/build/first/$deb" "$system/build/again/$deb"; then
        inside dpkg-deb --contents "/build/first/$deb" >"$stage/first.contents"
        inside dpkg-deb --contents "/build/again/$deb" >"$stage/again.contents"
        diff "$stage/first.contents" "$stage/again.contents" | head -n 40 >&2 || true
        fail "the two builds gave different $deb"
    fi
done
echo "the two builds gave the same $(wc -w <<<"$debs") packages, byte for byte"
find "$system/build/first" -maxdepth 1 -type f -exec cp -t "$out" {} +
changes=$(cd "$out" && ls kelora_*_amd64.changes)

# lintian as the archive runs it: no error and no warning; every info and pedantic note is
# mended or overridden with its reason in debian/, except these, let through here:
#  - initial-upload-closes-no-bugs: Kelora has no ITP bug yet; the first upload to Debian files
#    one and closes it in its changelog entry.
#  - newer-standards-version (Debian 12 only): its lintian knows Standards-Version up to 4.6.2;
#    the package follows a newer one, which Debian 13's lintian checks.
step "lintian of Debian $codename on the .dsc, the .changes and the .debs"
let_through=initial-upload-closes-no-bugs
[ "$codename" = bookworm ] && let_through+=,newer-standards-version
lintian_report() {
    inside apt-get install -y -q --no-install-recommends lintian >>"$stage/apt.log" 2>&1 \
        || fail "could not install lintian in $codename"
    inside lintian --version
    # lintian exits non-zero on errors; the report is judged below.
    inside lintian --pedantic --display-info --show-overrides --suppress-tags "$let_through" \
        "/build/first/$changes" >"$stage/lintian.log" 2>&1 || true
}
timed lintian lintian_report
cat "$stage/lintian.log"
for level in E W I P O; do
    printf '%s: %s  ' "$level" "$(grep -c "^$level: " "$stage/lintian.log" || true)"
done
echo "(error, warning, info, pedantic, overridden), in ${took[lintian]} s"
! grep -q '^[EWIP]: ' "$stage/lintian.log" || fail "lintian reports the packages"

step "autopkgtest of the installed package in the $codename system"
run_autopkgtest() {
    inside apt-get install -y -q --no-install-recommends autopkgtest >>"$stage/apt.log" 2>&1 \
        || fail "could not install autopkgtest in $codename"
    if ! inside autopkgtest --output-dir /build/autopkgtest "/build/first/$changes" -- null \
        >"$stage/autopkgtest.log" 2>&1; then
        tail -n 60 "$stage/autopkgtest.log" >&2
        fail "autopkgtest failed in $codename (its log: $stage/autopkgtest.log)"
    fi
}
timed autopkgtest run_autopkgtest
grep -E '^[a-z-]+ +(PASS|FAIL|SKIP|FLAKY)' "$stage/autopkgtest.log"

step "Debian $codename: kelora $package_version in $out"
(cd "$out" && for file in *; do printf '%10s  %s\n' "$(stat -c %s "$file")" "$file"; done)
echo "system ${took[system]} s, build dependencies ${took[dependencies]} s, build with the suites" \
    "${took[with_suites]} s, without ${took[without_suites]} s, lintian ${took[lintian]} s," \
    "autopkgtest ${took[autopkgtest]} s; $((SECONDS - started)) s in all"
unmount_below "$system"
rm -rf --one-file-system "$system"
