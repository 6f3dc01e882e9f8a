#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the demo catalogue with the
# installed catalogue-check and plays a demo title with the installed program.
# The demo server and the program run in a network namespace of their own: the
# compiled-in demo port cannot clash with scripts/demo or another test.
#   installed_program_plays.sh <cmake> <build dir> <library dir> <demo_server> <demo site> <demo port>
set -euo pipefail
if [ -z "${TOVELIN_OWN_NETWORK:-}" ]; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(--map-root-user)
    exec env TOVELIN_OWN_NETWORK=1 unshare "${as_root[@]}" --net "$0" "$@"
fi
ip link set lo up

cmake=$1 build=$2 libdir=$3 server=$4 site=$5 port=$6
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cleanup() {
    [ -n "${server_pid:-}" ] && kill "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

requests=$work/requests
"$server" "$site" "$port" --log-requests >"$requests" &
server_pid=$!
for _ in $(seq 50); do
    grep -q '^demo site on' "$requests" && break
    sleep 0.1
done

"$prefix/bin/catalogue-check" "http://127.0.0.1:$port/" >"$work/check" ||
    { cat "$work/check"; echo "installed catalogue-check found problems in the demo catalogue" >&2; exit 1; }
grep -q 'no problems found' "$work/check"
echo "installed catalogue-check: demo catalogue read over HTTP, no problems"

# A home and a runtime folder of the test's own: the single-instance lock and
# the web engine's profile stay out of the user's.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QTWEBENGINE_DISABLE_SANDBOX=1 \
    QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu \
    xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" \
    "$here/play_second_title.sh" "$prefix/bin/tovelin" "$prefix/$libdir/tovelin/" "$requests"
