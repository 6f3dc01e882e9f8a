#!/usr/bin/env bash
# Runs a test on KDE's Wayland compositor, as KDE Plasma on Wayland runs a
# program:
#   run_with_kwin_wayland.sh <command> [arguments]
# Debian's kwin_wayland on its X11 backend, nested in a fresh Xvfb, in a D-Bus
# session and a configuration folder of its own (so that its defaults hold:
# the Breeze frames, its shortcuts), one output of 1280 x 800 drawn into a
# window at that X screen's top left. The program gets XDG_CURRENT_DESKTOP=KDE,
# Qt's wayland platform and no DISPLAY; the keyboard and the mouse that KWin
# reads are that X server's, which the test drives with xdotool on the display
# named in TOVELIN_INPUT_DISPLAY, and what KWin shows is that X screen's pixels.
# Debian gives kwin_wayland a file capability (to raise its limits), which a
# sandbox may refuse to grant: a copy without it runs instead, under the same
# name, as KWin's own Qt platform plugin serves no program of another name.
# Everything started here stops on every path out of this script, and with it
# if the script is killed.
set -euo pipefail
for tool in Xvfb xwininfo xdotool kwin_wayland dbus-daemon setpriv gdb; do
    if ! command -v "$tool" >/dev/null; then
        echo "run_with_kwin_wayland.sh: $tool is missing (scripts/setup installs it)" >&2
        exit 1
    fi
done
unset DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
XDG_RUNTIME_DIR=$(mktemp -d -t tovelin-kwin.XXXXXX) # made 0700
export XDG_RUNTIME_DIR
screen=1280x800
runner=run_with_kwin_wayland.sh compositor=KWin
# shellcheck source=nested_session.sh
source "$(dirname "$0")/nested_session.sh"

kwin=$(command -v kwin_wayland)
if ! "$kwin" --version >/dev/null 2>&1; then
    mkdir "$XDG_RUNTIME_DIR/kwin"
    cp "$kwin" "$XDG_RUNTIME_DIR/kwin/kwin_wayland"
    kwin=$XDG_RUNTIME_DIR/kwin/kwin_wayland
fi
export WAYLAND_DISPLAY=tovelin-test
DISPLAY=$TOVELIN_INPUT_DISPLAY XDG_CONFIG_HOME="$XDG_RUNTIME_DIR/config" setpriv --pdeathsig TERM -- \
    "$kwin" --x11-display "$TOVELIN_INPUT_DISPLAY" --socket "$WAYLAND_DISPLAY" --width "${screen%x*}" \
    --height "${screen#*x}" --no-lockscreen >"$logs/kwin.log" 2>&1 &
pids+=($!)
wait_for "KWin did not come up" 30 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
# Its output's window covers the X screen from the top left, so a point of the
# output is the same pixel of the screen.
windows_on_screen() { DISPLAY=$TOVELIN_INPUT_DISPLAY xwininfo -root -children | grep -E '^ +0x' || true; }
deadline=$((SECONDS + 20))
until windows_on_screen | grep -q " ${screen}+0+0 "; do
    [ $SECONDS -lt $deadline ] || fail "KWin's output does not cover the X screen: $(windows_on_screen)"
    sleep 0.05
done
# The pointer rests in the bottom right corner, off the windows the tests judge.
DISPLAY=$TOVELIN_INPUT_DISPLAY xdotool mousemove_relative 1 1 mousemove $((${screen%x*} - 1)) $((${screen#*x} - 1))

export QT_QPA_PLATFORM=wayland XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland
# shellcheck source=watch_for_hang.sh
source "$(dirname "$0")/watch_for_hang.sh"
status=0
run_watched "$@" || status=$?
exit $status
