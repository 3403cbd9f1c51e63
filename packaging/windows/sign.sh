#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Signs one Windows program in place with Authenticode (osslsigncode), SHA-256, dated
# SOURCE_DATE_EPOCH so that the same sources and certificate give the same bytes. Run by
# pack.cmake and makensis (!finalize, !uninstfinalize), only when KELORA_SIGN_PKCS12 is set.
#
#   sign.sh FILE
#
# KELORA_SIGN_PKCS12 (the certificate and its key, .pfx), KELORA_SIGN_PASSWORD_FILE (optional),
# KELORA_SIGN_TIMESTAMP_URL (optional, an RFC 3161 server; its answer makes the bytes differ).
set -eu
file=$1
signed=$file.signed
set -- sign -pkcs12 "$KELORA_SIGN_PKCS12" -h sha256 -n Kelora -i https://www.kelora.lk/ \
    -time "$SOURCE_DATE_EPOCH" -in "$file" -out "$signed"
[ -z "${KELORA_SIGN_PASSWORD_FILE:-}" ] || set -- "$@" -readpass "$KELORA_SIGN_PASSWORD_FILE"
[ -z "${KELORA_SIGN_TIMESTAMP_URL:-}" ] || set -- "$@" -ts "$KELORA_SIGN_TIMESTAMP_URL"
rm -f "$signed"
"${OSSLSIGNCODE:-osslsigncode}" "$@" >/dev/null || { rm -f "$signed"; echo "sign.sh: could not sign $file" >&2; exit 1; }
mv "$signed" "$file"
