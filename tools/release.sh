#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a verified release of Kelora in dist/VERSION/ from a clean checkout of a release commit:
# the source tarball; the Debian 12 and Debian 13 packages, each built from that tarball in a
# clean system of its release; the Windows setup and portable zip, built from the same tarball
# against the static Qt 6.8; the release notes; the winget manifests, checked against winget's
# schemas; SHA256SUMS over every file, signed with the release key, and the key's public part.
# Everything is made twice or checked against a second build, and a table shows each file, its
# size, its SHA-256, where it was built and whether the two builds agree.
#
#   tools/release.sh            builds and tests everything first: tools/test.sh with both
#                               Debian releases and the Windows stage (KELORA_QT_MINGW)
#   tools/release.sh --gather   only gathers what a run of tools/test.sh built (CI's rehearsal)
#
# A release is a commit tagged vX.Y.Z; without the tag the same files are made as a rehearsal.
# KELORA_RELEASE_KEY names the release key, an armoured OpenPGP secret key file; a rehearsal
# without one signs with a throwaway key. The files' address is packaging/release-address.txt's,
# followed by the version. Work happens in a temporary folder, moved to dist/VERSION/ at the end:
# a failure leaves no partial dist/VERSION/.
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
. tools/lib.sh
me=release.sh

gather_only=false
case ${1:-} in
    --gather) gather_only=true ;;
    "") ;;
    *) fail "usage: tools/release.sh [--gather]" ;;
esac
started=$SECONDS
version=$(project_version)

# The places that name the version agree, and the tree is the commit's.
[ -z "$(git status --porcelain --untracked-files=normal)" ] \
    || fail "the work tree has changes (git status); a release is made from a clean checkout"
changelog=$(dpkg-parsechangelog -l debian/changelog -S Version)
upstream=${changelog#*:}
upstream=${upstream%-*}
[ "$upstream" = "$version" ] \
    || fail "debian/changelog: its newest entry is for $changelog, CMakeLists.txt's project() is at $version"
notes=$(sed -n 's/^<release version="\([^"]*\)".*/\1/p' packaging/release-notes.xml | head -n 1)
[ "$notes" = "$version" ] \
    || fail "packaging/release-notes.xml: its newest release is $notes, CMakeLists.txt's project() is at $version"
tag=v$version
if [ "$(git tag --points-at HEAD | grep -x "$tag" || true)" = "$tag" ]; then
    kind=release
else
    kind=rehearsal
    echo "$me: HEAD is not tagged $tag: a rehearsal, the same files but not a release"
fi
if [ "$kind" = release ] && [ -z "${KELORA_RELEASE_KEY:-}" ]; then
    fail "KELORA_RELEASE_KEY names no key: a release is signed with the release key"
fi
if [ -n "${KELORA_RELEASE_KEY:-}" ]; then
    [ -r "$KELORA_RELEASE_KEY" ] || fail "KELORA_RELEASE_KEY=$KELORA_RELEASE_KEY cannot be read"
fi
address=$(head -n 1 packaging/release-address.txt)
address=${address%/}/$version/
tools/deps.sh release-files

declare -A took
if [ "$gather_only" = false ]; then
    [ -n "${KELORA_QT_MINGW:-}" ] \
        || fail "KELORA_QT_MINGW names no static Qt 6.8 for MinGW-w64, which the Windows files need"
    . /etc/os-release
    other=$(printf '%s\n' bookworm trixie | grep -vx "${VERSION_CODENAME:-}" | head -n 1)
    began=$SECONDS
    # Not as CI runs it: CI gathers its own rehearsal at the end, and signs the Windows files with
    # a throwaway certificate (a release names its own, KELORA_SIGN_PKCS12).
    CI="" KELORA_RELEASES=$other tools/test.sh
    took[build]=$((SECONDS - began))
fi

# Where tools/test.sh leaves each file: this machine's release in build-deb-CODENAME/, the other
# one's in its stage's out/ (tools/debian-release.sh), the Windows files in build-windows/ on
# Debian 13 or in the Debian 13 stage's out/.
tarball=build-tarball/kelora-$version.tar.xz
[ -f "$tarball" ] || fail "no $tarball: run tools/test.sh (or this script without --gather) first"
find_one() { # find_one WHAT PATTERN: the newest file matching PATTERN, or a failure naming WHAT
    local found
    # shellcheck disable=SC2086 # the pattern is a glob
    found=$(ls -t $2 2>/dev/null | head -n 1 || true)
    [ -n "$found" ] || fail "no $1 ($2): the Debian and Windows stages must have run"
    echo "$found"
}
deb12=$(find_one "Debian 12 package" "build-deb-bookworm/out/kelora_$version-*~deb12_amd64.deb build-release-bookworm/out/kelora_$version-*~deb12_amd64.deb")
deb13=$(find_one "Debian 13 package" "build-deb-trixie/out/kelora_$version-*~deb13_amd64.deb build-release-trixie/out/kelora_$version-*~deb13_amd64.deb")
setup=$(find_one "Windows setup" "build-windows/kelora-$version-setup.exe build-release-trixie/out/kelora-$version-setup.exe")
zip=$(find_one "portable zip" "build-windows/kelora-$version-portable.zip build-release-trixie/out/kelora-$version-portable.zip")

# Each file against its second build: the tarball against the one each Debian build made for
# itself from the same commit, the packages twice by tools/debian-package.sh, the Windows files
# packed twice by tools/windows.sh (which fails otherwise).
twice=()
for orig in "$(dirname "$deb12")/kelora_$version.orig.tar.xz" "$(dirname "$deb13")/kelora_$version.orig.tar.xz"; do
    [ -f "$orig" ] || fail "no $orig to check the tarball against"
    cmp "$tarball" "$orig" || fail "$tarball and $orig, made from the same commit, differ"
done

step "gathering kelora $version ($kind) for $address"
mkdir -p dist
work=$(mktemp -d "dist/.$version.XXXXXX")
on_exit rm -rf "$work"
cp "$tarball" "$deb12" "$deb13" "$setup" "$zip" "$work/"
python3 tools/release_notes.py "$version" "$address" >"$work/RELEASE-NOTES.md"
python3 tools/winget_manifests.py write --version "$version" --address "$address" \
    --setup "$setup" --zip "$zip" "$work/winget" >/dev/null
schemas=${KELORA_WINGET_SCHEMAS:-../shared/winget}
if [ -d "$schemas" ]; then
    python3 tools/winget_manifests.py check --schemas "$schemas" "$work/winget"
else
    [ "$kind" = rehearsal ] && [ "${CI:-}" != true ] \
        || fail "no winget schemas in $schemas (KELORA_WINGET_SCHEMAS) to check the manifests against"
    echo "$me: no winget schemas in $schemas (KELORA_WINGET_SCHEMAS): the manifests are not checked"
fi
(cd "$work" && find . -type f ! -name SHA256SUMS | sed 's|^\./||' | LC_ALL=C sort \
    | xargs sha256sum >SHA256SUMS)

step "signing SHA256SUMS"
gnupg=$(mktemp -d)
on_exit rm -rf "$gnupg"
gpg_() { gpg --homedir "$gnupg" --batch --quiet --no-tty "$@"; }
if [ -n "${KELORA_RELEASE_KEY:-}" ]; then
    gpg_ --import "$KELORA_RELEASE_KEY" 2>"$gnupg/import.log" \
        || fail "KELORA_RELEASE_KEY=$KELORA_RELEASE_KEY holds no OpenPGP key: $(head -n 1 "$gnupg/import.log")"
    signer=$(gpg_ --list-secret-keys --with-colons | awk -F: '$1 == "fpr" { print $10; exit }')
    [ -n "$signer" ] || fail "KELORA_RELEASE_KEY=$KELORA_RELEASE_KEY holds a public key only, no secret part to sign with"
else
    gpg_ --passphrase '' --quick-generate-key "Kelora release rehearsal <developers@kelora.lk>" \
        ed25519 sign 2d
    signer=$(gpg_ --list-secret-keys --with-colons | awk -F: '$1 == "fpr" { print $10; exit }')
    echo "$me: no KELORA_RELEASE_KEY: signed with a throwaway key, $signer"
fi
gpg_ --pinentry-mode loopback --passphrase "${KELORA_RELEASE_KEY_PASSPHRASE:-}" \
    --local-user "$signer" --armor --detach-sign --output "$work/SHA256SUMS.asc" "$work/SHA256SUMS" \
    || fail "could not sign SHA256SUMS with $signer (a passphrase goes in KELORA_RELEASE_KEY_PASSPHRASE)"
gpg_ --armor --export "$signer" >"$work/kelora-release-key.asc"
# Checked as a user checks it: gpgv against the published key alone.
gpg_ --dearmor <"$work/kelora-release-key.asc" >"$gnupg/published.gpg"
gpgv --keyring "$gnupg/published.gpg" "$work/SHA256SUMS.asc" "$work/SHA256SUMS" 2>&1 \
    | sed 's/^/  /' || fail "SHA256SUMS.asc does not verify against kelora-release-key.asc"
(cd "$work" && sha256sum --quiet -c SHA256SUMS) || fail "a file differs from SHA256SUMS"

# built_on FILE: where and how FILE was built.
built_on() {
    case $1 in
        *.tar.xz) echo "this machine, from the commit" ;;
        *~deb12_amd64.deb) echo "Debian 12, clean system" ;;
        *~deb13_amd64.deb) echo "Debian 13, clean system" ;;
        *.exe | *.zip) echo "Debian 13, MinGW-w64, Qt 6.8" ;;
        *) echo "this machine" ;;
    esac
}
step "kelora $version, $kind: dist/$version"
rm -rf "dist/$version"
mv "$work" "dist/$version"
printf '%-44s %10s  %-64s  %-30s %s\n' file bytes SHA-256 "built on" "same twice"
(cd "dist/$version" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) | while read -r file; do
    case $file in
        *.tar.xz | *.deb | *.exe | *.zip) same=yes ;;
        *) same="-" ;;
    esac
    printf '%-44s %10s  %-64s  %-30s %s\n' "$file" "$(stat -c %s "dist/$version/$file")" \
        "$(sha256sum "dist/$version/$file" | cut -d' ' -f1)" "$(built_on "$file")" "$same"
done
echo "signed by $signer; ${took[build]:+built and tested in ${took[build]} s, }gathered in $((SECONDS - started - ${took[build]:-0})) s"
