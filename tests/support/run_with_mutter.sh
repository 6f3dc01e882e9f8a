#!/usr/bin/env bash
# Runs a test on GNOME's Wayland compositor, as GNOME on Wayland runs a program:
#   run_with_mutter.sh <scale> <command> [arguments]
# Debian's mutter as a nested Wayland compositor (no Xwayland) in a D-Bus
# session of its own, its one output of 1280 x 800 logical pixels at <scale>
# (1, or a fractional scale where the release's mutter offers it) drawn into a
# window that covers a fresh Xvfb screen from its top left. The
# program gets XDG_CURRENT_DESKTOP=GNOME, Qt's wayland platform and no DISPLAY;
# the keyboard that mutter reads is that X server's, which the test types on
# with xdotool on the display named in TOVELIN_INPUT_DISPLAY, and what mutter
# shows is that X screen's pixels. Everything started here stops on every
# path out of this script, and with it if the script is killed.
set -euo pipefail
scale=$1
shift
for tool in Xvfb xwininfo xdotool mutter dbus-daemon setpriv gdb; do
    if ! command -v "$tool" >/dev/null; then
        echo "run_with_mutter.sh: $tool is missing (scripts/setup installs it)" >&2
        exit 1
    fi
done
unset DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
XDG_RUNTIME_DIR=$(mktemp -d -t tovelin-mutter.XXXXXX) # made 0700
export XDG_RUNTIME_DIR
logical_width=1280 logical_height=800
width=$(awk -v s="$scale" -v w=$logical_width 'BEGIN { printf "%d", w * s + 0.5 }')
height=$(awk -v s="$scale" -v h=$logical_height 'BEGIN { printf "%d", h * s + 0.5 }')
export TOVELIN_OUTPUT_SCALE=$scale
fractional=no
if [ "${scale%.*}" != "$scale" ] && [ "${scale#*.}" != 0 ]; then
    fractional=yes
fi
# At a whole scale, mutter's window shows the output pixel for pixel. At a
# fractional one its nested backend draws the output at its size, then shrinks
# it into a window of the logical size: that window's pixels are then not what
# a monitor at that scale shows (TOVELIN_SCREEN_SHRUNK tells the tests so).
screen=${width}x${height}
if [ $fractional = yes ]; then
    screen=${logical_width}x${logical_height}
    export TOVELIN_SCREEN_SHRUNK=1
fi
runner=run_with_mutter.sh compositor=mutter
# shellcheck source=nested_session.sh
source "$(dirname "$0")/nested_session.sh"

export WAYLAND_DISPLAY=tovelin-test
# A fractional scale only as GNOME offers it: with the experimental feature on,
# set here in a settings file of mutter's own.
mutter_settings=()
if [ $fractional = yes ]; then
    mkdir -p "$XDG_RUNTIME_DIR/config/glib-2.0/settings"
    printf '[org/gnome/mutter]\nexperimental-features=[%s]\n' "'scale-monitor-framebuffer'" \
        >"$XDG_RUNTIME_DIR/config/glib-2.0/settings/keyfile"
    mutter_settings=(GSETTINGS_BACKEND=keyfile XDG_CONFIG_HOME="$XDG_RUNTIME_DIR/config")
fi
# The dummy monitor of the nested backend takes its mode and scale from these.
env "${mutter_settings[@]}" DISPLAY="$TOVELIN_INPUT_DISPLAY" MUTTER_DEBUG_DUMMY_MODE_SPECS="${width}x${height}" \
    MUTTER_DEBUG_DUMMY_MONITOR_SCALES="$scale" setpriv --pdeathsig TERM -- mutter --nested --wayland --no-x11 --wayland-display="$WAYLAND_DISPLAY" \
    >"$logs/mutter.log" 2>&1 &
pids+=($!)
wait_for "mutter did not come up" 30 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
# Its output's window covers the X screen from the top left, so a point of the
# output is the same pixel of the screen.
windows_on_screen() { DISPLAY=$TOVELIN_INPUT_DISPLAY xwininfo -root -children | grep -E '^ +0x' || true; }
deadline=$((SECONDS + 20))
until windows_on_screen | grep -q " ${screen}+0+0 "; do
    [ $SECONDS -lt $deadline ] || fail "mutter's output does not cover the X screen: $(windows_on_screen)"
    sleep 0.05
done
# The X server gives the keyboard to the window under the pointer, mutter's;
# mutter follows pointer warps only once the pointer has moved relatively. The
# pointer then rests in the bottom right corner, off the windows the tests judge.
DISPLAY=$TOVELIN_INPUT_DISPLAY xdotool mousemove_relative 1 1 mousemove $((${screen%x*} - 1)) $((${screen#*x} - 1))

export QT_QPA_PLATFORM=wayland XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
# shellcheck source=watch_for_hang.sh
source "$(dirname "$0")/watch_for_hang.sh"
status=0
run_watched "$@" || status=$?
exit $status
