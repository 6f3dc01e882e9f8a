#!/usr/bin/env bash
# Runs a test on a fresh X display of its own:
#   run_with_display.sh tray|bare <command> [arguments]
# "tray" also starts a tray host on it, so the display has a notification area.
set -euo pipefail
mode=$1
shift
exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" bash -c '
    if [ "$0" = tray ]; then
        trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1 &
        host=$!
    fi
    status=0
    "$@" || status=$?
    [ -n "${host:-}" ] && kill "$host" 2>/dev/null
    exit $status
' "$mode" "$@"
