#!/usr/bin/env bash
# Runs a test on a fresh X display of its own:
#   run_with_display.sh tray|bare|wm|gnome|kwin <command> [arguments]
# "tray" also starts a tray host on it, so the display has a notification area.
# "wm" starts a window manager (openbox) and a panel along the top edge that
# reserves its strip of the screen (a tray host docked with a strut), and waits
# until the window manager has taken the strip out of the work area. "gnome"
# does the same with GNOME's window manager, mutter, on X11, in a D-Bus session
# of its own, as GNOME on Xorg runs it. "kwin" does the same with KDE's window
# manager, KWin on X11 with its Breeze frames, in a D-Bus session and with a
# configuration folder of its own, as KDE Plasma on X11 runs it.
set -euo pipefail
mode=$1
shift
needed=()
[ "$mode" = gnome ] && needed=(mutter dbus-daemon)
[ "$mode" = kwin ] && needed=(kwin_x11 dbus-daemon)
if [ ${#needed[@]} -gt 0 ]; then
    for tool in "${needed[@]}"; do
        if ! command -v "$tool" >/dev/null; then
            echo "run_with_display.sh: $tool is missing (scripts/setup installs it)" >&2
            exit 1
        fi
    done
fi
# A display of its own: Xvfb takes a free number itself and says which
# (-displayfd). xvfb-run -a would look for the first free number, and two runs
# started side by side could both take it.
for tool in Xvfb xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "run_with_display.sh: $tool is missing (scripts/setup installs it)" >&2
        exit 1
    fi
done
unset XAUTHORITY
display_folder=$(mktemp -d -t tovelin-display.XXXXXX)
setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp \
    3>"$display_folder/number" 2>"$display_folder/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$display_folder"' EXIT
trap 'exit 143' TERM INT HUP
for _ in $(seq 400); do
    grep -q "^[0-9]" "$display_folder/number" && break
    kill -0 $xvfb 2>/dev/null || break
    sleep 0.05
done
if ! grep -q "^[0-9]" "$display_folder/number"; then
    echo "run_with_display.sh: Xvfb did not come up:" >&2
    cat "$display_folder/xvfb.log" >&2
    exit 1
fi
export DISPLAY=:$(head -n1 "$display_folder/number")
status=0
bash -c '
    helpers=()
    stop_helpers() {
        for helper in "${helpers[@]}"; do kill "$helper" 2>/dev/null || true; done
        rm -rf "${session:-}"
    }
    trap stop_helpers EXIT
    # The panel: a fixed width, as an empty tray sized on request now and
    # then never reserved its strip; waited for up to a minute, as on a loaded
    # machine trayer docks late.
    start_panel() {
        trayer --edge top --align right --widthtype pixel --width 200 --height 24 \
            --SetDockType true --SetPartialStrut true >/dev/null 2>&1 &
        helpers+=($!)
        reserved=no
        for _ in $(seq 1200); do
            xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= 0, 24," && reserved=yes && break
            sleep 0.05
        done
        [ $reserved = yes ] || echo "run_with_display.sh: the panel did not reserve its strip" >&2
    }
    # A D-Bus session of its own, its folder in $session. The bus listens on
    # an abstract socket: a socket file in the temporary folder of a package
    # build has a path too long for a socket ("Socket name too long"), and the
    # desktop then ran without its bus (KWin without its shortcuts).
    start_session_bus() {
        session=$(mktemp -d)
        dbus-daemon --session --nofork --address="unix:abstract=tovelin-bus-${session##*/}" --print-address=3 \
            3>"$session/bus-address" >/dev/null 2>&1 &
        helpers+=($!)
        for _ in $(seq 400); do
            grep -q . "$session/bus-address" && break
            sleep 0.05
        done
        DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$session/bus-address")
        if [ -z "$DBUS_SESSION_BUS_ADDRESS" ]; then
            echo "run_with_display.sh: the D-Bus session did not start" >&2
            exit 1
        fi
        export DBUS_SESSION_BUS_ADDRESS
    }
    if [ "$0" = tray ]; then
        trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1 &
        helpers+=($!)
    elif [ "$0" = wm ]; then
        # Openbox runs its start-up command once it manages windows. Its
        # _NET_SUPPORTING_WM_CHECK comes sooner: a panel mapped in between was
        # now and then never given its strip (2 starts in 24 in Debian 13).
        started=$(mktemp -d)
        openbox --startup "touch $started/managing" >/dev/null 2>&1 &
        helpers+=($!)
        for _ in $(seq 400); do
            [ -e "$started/managing" ] && break
            sleep 0.05
        done
        rm -rf "$started"
        start_panel
    elif [ "$0" = gnome ]; then
        start_session_bus
        export XDG_CURRENT_DESKTOP=GNOME
        mutter --x11 --replace --sm-disable >"$session/mutter.log" 2>&1 &
        helpers+=($!)
        # mutter names itself on its check window once it manages the screen.
        managing=no
        for _ in $(seq 600); do
            check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o "0x[0-9a-f]*" || true)
            if [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -qi mutter; then
                managing=yes && break
            fi
            sleep 0.05
        done
        if [ $managing = no ]; then
            echo "run_with_display.sh: mutter did not start:" >&2
            cat "$session/mutter.log" >&2
            exit 1
        fi
        start_panel
    elif [ "$0" = kwin ]; then
        start_session_bus
        export XDG_CURRENT_DESKTOP=KDE XDG_CONFIG_HOME=$session/config
        # The service that hands KWin its shortcuts: that of Plasma 5 starts
        # when the window manager first asks for it on the bus, that of Plasma 6
        # (kglobalacceld) with the session, before the window manager.
        shortcuts=$(ls /usr/lib/*/libexec/kglobalacceld 2>/dev/null | head -n1 || true)
        if [ -n "$shortcuts" ]; then
            "$shortcuts" >"$session/kglobalacceld.log" 2>&1 &
            helpers+=($!)
            for _ in $(seq 400); do
                dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                    org.freedesktop.DBus.NameHasOwner string:org.kde.kglobalaccel 2>/dev/null |
                    grep -q "boolean true" && break
                sleep 0.05
            done
        fi
        # Without compositing: KWin then draws the frames into the X server,
        # where the tests read the screen, and fades nothing in or out.
        KWIN_COMPOSE=N kwin_x11 --replace >"$session/kwin.log" 2>&1 &
        helpers+=($!)
        managing=no
        for _ in $(seq 600); do
            check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o "0x[0-9a-f]*" || true)
            if [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q KWin; then
                managing=yes && break
            fi
            sleep 0.05
        done
        if [ $managing = no ]; then
            echo "run_with_display.sh: kwin_x11 did not start:" >&2
            cat "$session/kwin.log" >&2
            exit 1
        fi
        start_panel
    fi
    status=0
    "$@" || status=$?
    exit $status
' "$mode" "$@" || status=$?
exit $status
