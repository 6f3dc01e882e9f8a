#!/usr/bin/env bash
# Compiles the Windows version resource and checks what Explorer will read
# from it: the fixed file and product version, and the description and
# version texts as UTF-16.
#   version_resource.sh <resource compiler> <rc file> <description> <version a.b.c.d>
set -euo pipefail
compiler=$1 rc=$2 description=$3 version=$4

res=$(mktemp --suffix=.res)
trap 'rm -f "$res"' EXIT
"$compiler" -i "$rc" -O res -o "$res"

bytes() { od -An -v -tx1 | tr -d '\n'; }
resource=$(bytes <"$res")
utf16() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | bytes; }
# Two little-endian 32-bit words: high part then low part of a.b.c.d.
words() {
    IFS=. read -r a b c d <<<"$1"
    printf ' %02x %02x %02x %02x' $((b & 255)) $((b >> 8)) $((a & 255)) $((a >> 8)) \
        $((d & 255)) $((d >> 8)) $((c & 255)) $((c >> 8))
}

status=0
expect() {
    if [[ $resource != *"$2"* ]]; then
        echo "version resource: $1 not found" >&2
        status=1
    fi
}
expect "fixed versions $version" " bd 04 ef fe 00 00 01 00$(words "$version")$(words "$version")"
expect "description \"$description\"" "$(utf16 "$description") 00 00"
expect "version text \"$version\"" "$(utf16 "$version") 00 00"
[ $status -eq 0 ] && echo "version resource: $version, \"$description\""
exit $status
