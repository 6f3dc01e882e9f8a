#!/usr/bin/env bash
# Runs a test on a fresh X display of its own:
#   run_with_display.sh tray|bare|wm <command> [arguments]
# "tray" also starts a tray host on it, so the display has a notification area.
# "wm" starts a window manager (openbox) and a panel along the top edge that
# reserves its strip of the screen (a tray host docked with a strut), and waits
# until the window manager has taken the strip out of the work area.
set -euo pipefail
mode=$1
shift
exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" bash -c '
    helpers=()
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
        # A fixed width: an empty tray sized on request now and then never reserved its strip.
        trayer --edge top --align right --widthtype pixel --width 200 --height 24 \
            --SetDockType true --SetPartialStrut true >/dev/null 2>&1 &
        helpers+=($!)
        # Up to a minute: on a loaded machine trayer docks late.
        reserved=no
        for _ in $(seq 1200); do
            xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= 0, 24," && reserved=yes && break
            sleep 0.05
        done
        [ $reserved = yes ] || echo "run_with_display.sh: the panel did not reserve its strip" >&2
    fi
    status=0
    "$@" || status=$?
    for helper in "${helpers[@]}"; do kill "$helper" 2>/dev/null || true; done
    exit $status
' "$mode" "$@"
