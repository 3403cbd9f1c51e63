#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the upstream tarball kelora-X.Y.Z.tar.xz, in the folder kelora-X.Y.Z/: the files that git
# tracks or would track (not ignored), as they are in the work tree; everything a distribution
# builds from and nothing built. debian/ stays out, since a distribution brings its own. The same files give the same bytes:
# every file bears the last commit's time, the names are sorted, owner and group are 0.
#
#   tools/tarball.sh [OUTDIR]      (OUTDIR: the current folder by default); prints the path
set -euo pipefail
out=$(realpath "${1:-.}")
cd "$(dirname "$0")/.."
. tools/lib.sh

tools/deps.sh tarball >&2
version=$(project_version)
name=kelora-$version
git rev-parse --git-dir >/dev/null 2>&1 || fail "not a git checkout: the tarball holds its tracked files"
epoch=$(git log -1 --format=%ct)
mkdir -p "$out"
tarball=$out/$name.tar.xz
partial=$(mktemp "$out/.$name.XXXXXX")
on_exit rm -f "$partial"
git ls-files -z --cached --others --exclude-standard | grep -zv '^debian/' \
    | tar --create --no-recursion --sort=name --format=gnu --mtime="@$epoch" --owner=0 \
        --group=0 --numeric-owner --mode=u+rw,go=u-w --transform="s,^,$name/," \
        --null --files-from=- \
    | xz -9e --threads=1 >"$partial"
chmod 644 "$partial"
mv "$partial" "$tarball"
echo "$tarball"
