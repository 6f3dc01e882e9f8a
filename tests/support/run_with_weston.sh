#!/usr/bin/env bash
# Runs a test on a Wayland desktop of its own, with a mouse that goes through
# the compositor as a user's does:
#   run_with_weston.sh <command> [arguments]
# Debian's weston with its desktop shell on its X11 backend, one output of
# 1280 x 800 drawn into a window at the top left of a fresh Xvfb screen of the
# same size, so a point of the output is the same point of the X screen. Weston
# takes its seat (pointer and keyboard) from that X server, and a Wayland popup
# opens only from input whose serial the compositor gave: the test clicks with
# xdotool on the display named in TOVELIN_INPUT_DISPLAY. The test itself gets no
# DISPLAY and talks Wayland alone. The socket is in a fresh runtime folder; the
# debug extension is on so that the test can read the compositor's scene graph
# with weston-debug. Xvfb and weston stop on every path out of this script, and
# with it if the script is killed.
set -euo pipefail

for tool in Xvfb xwininfo xdotool weston weston-debug setpriv gdb; do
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
# Where Qt draws a window's frame, the one whose buttons the test finds by its
# measures: Qt's default, on either release and whatever the desktop.
export QT_WAYLAND_DECORATION=bradient
logs=$XDG_RUNTIME_DIR/logs
mkdir "$logs"

xvfb_pid='' weston_pid='' test_pid='' sleeper=''
stop() {
    [ -z "$test_pid" ] || kill "$test_pid" 2>/dev/null || true
    [ -z "$sleeper" ] || kill "$sleeper" 2>/dev/null || true
    for pid in $weston_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$XDG_RUNTIME_DIR"
}
trap stop EXIT
trap 'exit 143' TERM INT HUP

fail() {
    echo "run_with_weston.sh: $1; the logs of Xvfb and weston:" >&2
    cat "$logs"/* >&2 || true
    exit "${2:-1}"
}

# Xvfb writes its display's number once it takes connections.
setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -screen 0 "${TOVELIN_OUTPUT_SIZE}x24" -nolisten tcp \
    3>"$XDG_RUNTIME_DIR/display" 2>"$logs/xvfb.log" &
xvfb_pid=$!
deadline=$((SECONDS + 20))
until grep -q "^[0-9]" "$XDG_RUNTIME_DIR/display"; do
    kill -0 "$xvfb_pid" 2>/dev/null && [ $SECONDS -lt $deadline ] || fail "Xvfb did not come up"
    sleep 0.05
done
export TOVELIN_INPUT_DISPLAY=:$(head -n1 "$XDG_RUNTIME_DIR/display")

# --idle-time=0: the desktop shell would lock the screen after five idle minutes.
DISPLAY=$TOVELIN_INPUT_DISPLAY setpriv --pdeathsig TERM -- weston --backend=x11-backend.so --use-pixman \
    --socket="$WAYLAND_DISPLAY" --width=${TOVELIN_OUTPUT_SIZE%x*} --height=${TOVELIN_OUTPUT_SIZE#*x} \
    --idle-time=0 --debug --log="$logs/weston.log" &
weston_pid=$!

# Clients that connect once the socket is there are served when weston's set-up
# is done; its output window is mapped by then, where the X server puts it.
deadline=$((SECONDS + 20))
until [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; do
    kill -0 "$weston_pid" 2>/dev/null && [ $SECONDS -lt $deadline ] || fail "weston did not come up"
    sleep 0.05
done
# A window of the whole screen's size at the top left: the root's only child.
DISPLAY=$TOVELIN_INPUT_DISPLAY xwininfo -root -children | grep -q " ${TOVELIN_OUTPUT_SIZE}+0+0 " ||
    fail "weston's output window does not cover the X screen"
# Weston's X11 backend drops a click that comes before the pointer has moved
# over its window, and it follows the X pointer by its moves from where it
# believes the pointer is (at first the output's top-left corner), not by where
# the pointer stands: a pointer that was elsewhere when weston started stays
# off by that much, and a click meant for a window lands on the panel (its
# terminal launcher, at that corner). So the pointer goes to the corner, where
# both agree, then to the middle, until the desktop shell shows its cursor
# there: the pointer is weston's then, as a user's mouse is once it has moved.
middle_x=$((${TOVELIN_OUTPUT_SIZE%x*} / 2)) middle_y=$((${TOVELIN_OUTPUT_SIZE#*x} / 2))
cursor_in_middle() {
    weston-debug scene-graph 2>/dev/null | grep -A1 "role wl_pointer-cursor" |
        sed -nE 's/.*position: \((-?[0-9]+), (-?[0-9]+)\) -> \((-?[0-9]+), (-?[0-9]+)\).*/\1 \2 \3 \4/p' |
        { read -r left top right bottom &&
            [ "$left" -le $middle_x ] && [ $middle_x -lt "$right" ] && [ "$top" -le $middle_y ] && [ $middle_y -lt "$bottom" ]; }
}
deadline=$((SECONDS + 20))
until cursor_in_middle; do
    [ $SECONDS -lt $deadline ] || fail "weston did not take the pointer"
    DISPLAY=$TOVELIN_INPUT_DISPLAY xdotool mousemove 0 0 mousemove $middle_x $middle_y
    sleep 0.05
done

describe_desktop() {
    echo "run_with_weston.sh: what weston shows:"
    timeout 10 weston-debug scene-graph
}
# shellcheck source=watch_for_hang.sh
source "$(dirname "$0")/watch_for_hang.sh"
status=0
run_watched "$@" || status=$?
[ $status -eq 0 ] || fail "the test failed" $status
