#!/usr/bin/env bash
# Runs a test on a Wayland desktop of its own, with no X server in reach:
#   run_with_weston.sh <command> [arguments]
# Debian's weston with its desktop shell on the headless backend, one output of
# 1280 x 800, its socket in a fresh runtime folder. The debug extension is on so
# that the test can read the compositor's scene graph with weston-debug. Weston
# stops on every path out of this script, and with it if the script is killed.
set -euo pipefail

for tool in weston weston-debug setpriv; do
    if ! command -v "$tool" >/dev/null; then
        echo "run_with_weston.sh: $tool is missing (scripts/setup installs it)" >&2
        exit 1
    fi
done

unset DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS
XDG_RUNTIME_DIR=$(mktemp -d -t tovelin-wayland.XXXXXX) # made 0700
export XDG_RUNTIME_DIR
export WAYLAND_DISPLAY=tovelin-test
export QT_QPA_PLATFORM=wayland
export TOVELIN_OUTPUT_SIZE=1280x800

weston_pid='' test_pid=''
stop() {
    [ -z "$test_pid" ] || kill "$test_pid" 2>/dev/null || true
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$XDG_RUNTIME_DIR"
}
trap stop EXIT
trap 'exit 143' TERM INT HUP

# --idle-time=0: the desktop shell would lock the screen after five idle minutes.
setpriv --pdeathsig TERM -- weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
    --width=${TOVELIN_OUTPUT_SIZE%x*} --height=${TOVELIN_OUTPUT_SIZE#*x} --idle-time=0 --debug \
    --log="$XDG_RUNTIME_DIR/weston.log" &
weston_pid=$!

# Clients that connect once the socket is there are served when weston's set-up is done.
deadline=$((SECONDS + 20))
until [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; do
    if ! kill -0 "$weston_pid" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
        echo "run_with_weston.sh: weston did not come up; its log:" >&2
        cat "$XDG_RUNTIME_DIR/weston.log" >&2 || true
        exit 1
    fi
    sleep 0.05
done

# In the background, so that a signal to this script ends the wait at once.
"$@" &
test_pid=$!
status=0
wait "$test_pid" || status=$?
test_pid=
if [ $status -ne 0 ]; then
    echo "run_with_weston.sh: the test failed; weston's log:" >&2
    cat "$XDG_RUNTIME_DIR/weston.log" >&2
fi
exit $status
