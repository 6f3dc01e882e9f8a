#!/usr/bin/env bash
# Runs a benchmark on a desktop of its own, as users run the program:
#   on_desktop.sh offscreen|x11|wayland <command> [arguments]
# offscreen: Qt's offscreen platform with no display in reach, where nothing
#   answers for GL.
# x11: a fresh Xvfb, with its GLX (Mesa, as every X11 desktop has some GL),
#   managed by openbox, and Qt's xcb platform.
# wayland: weston's headless backend drawing with its GL renderer, and Qt's
#   wayland platform with no X server in reach.
# Each display takes a free number or socket of its own, so that runs may go
# side by side; it stops on every path out of this script, and with it.
set -euo pipefail
platform=$1
shift

need() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "on_desktop.sh: $tool is missing (scripts/setup bench installs it)" >&2
            exit 1
        fi
    done
}

unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
folder=$(mktemp -d -t tovelin-desktop.XXXXXX) # made 0700, as a runtime folder must be
helpers=()
stop() {
    for helper in "${helpers[@]}"; do
        kill "$helper" 2>/dev/null || true
        wait "$helper" 2>/dev/null || true
    done
    rm -rf "$folder"
}
trap stop EXIT
trap 'exit 143' TERM INT HUP

fail() {
    echo "on_desktop.sh: $1; what the desktop said:" >&2
    cat "$folder"/*.log >&2 || true
    exit 1
}

# Waits up to 20 seconds for the command to succeed, failing with the message.
wait_until() {
    local message=$1
    shift
    local deadline=$((SECONDS + 20))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "$message"
        sleep 0.05
    done
}

case $platform in
offscreen)
    export QT_QPA_PLATFORM=offscreen
    ;;
x11)
    need Xvfb openbox setpriv
    # Xvfb says its display's number once it takes connections (-displayfd).
    setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp \
        3>"$folder/display" 2>"$folder/xvfb.log" &
    helpers+=($!)
    wait_until "Xvfb did not come up" grep -q "^[0-9]" "$folder/display"
    export DISPLAY=:$(head -n1 "$folder/display")
    # Openbox runs its start-up command once it manages windows.
    setpriv --pdeathsig TERM -- openbox --startup "touch $folder/managing" >"$folder/openbox.log" 2>&1 &
    helpers+=($!)
    wait_until "openbox did not start" test -e "$folder/managing"
    export QT_QPA_PLATFORM=xcb
    ;;
wayland)
    need weston setpriv
    export XDG_RUNTIME_DIR=$folder WAYLAND_DISPLAY=tovelin-bench
    setpriv --pdeathsig TERM -- weston --backend=headless-backend.so --use-gl --socket="$WAYLAND_DISPLAY" \
        --width=1280 --height=800 --idle-time=0 --log="$folder/weston.log" &
    helpers+=($!)
    wait_until "weston did not come up" test -S "$folder/$WAYLAND_DISPLAY"
    # By its whole path: a benchmark gives each program a runtime folder of
    # its own, where the socket's name alone would not be found.
    export WAYLAND_DISPLAY=$folder/$WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
    ;;
*)
    echo "usage: on_desktop.sh offscreen|x11|wayland <command> [arguments]" >&2
    exit 2
    ;;
esac

status=0
"$@" || status=$?
exit $status
