# Sourced by the runners of a nested Wayland compositor: a fresh Xvfb of
# $screen (width x height) for the compositor to draw into and read its input
# from, and a D-Bus session, both in $XDG_RUNTIME_DIR, which the runner has
# made. It sets TOVELIN_INPUT_DISPLAY and DBUS_SESSION_BUS_ADDRESS; the runner
# adds what it starts to pids (stopped last first) and may set test_pid and
# sleeper. fail names the runner ($runner) and the compositor ($compositor) and
# shows the logs in $logs; wait_for <what> <seconds> <command...> fails with
# <what> unless the command succeeds within that time.
logs=$XDG_RUNTIME_DIR/logs
mkdir "$logs"
pids=() test_pid='' sleeper=''
stop() {
    [ -z "$test_pid" ] || kill "$test_pid" 2>/dev/null || true
    [ -z "$sleeper" ] || kill "$sleeper" 2>/dev/null || true
    # The last started first: the compositor before the bus and the X server it uses.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$XDG_RUNTIME_DIR"
}
trap stop EXIT
trap 'exit 143' TERM INT HUP
fail() {
    echo "$runner: $1; the logs of Xvfb, the bus and $compositor:" >&2
    tail -n 40 "$logs"/* >&2 || true
    exit "${2:-1}"
}
wait_for() { # <what> <seconds> <command...>
    local what=$1 deadline=$((SECONDS + $2))
    shift 2
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "$what"
        sleep 0.05
    done
}

setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp \
    3>"$XDG_RUNTIME_DIR/display" 2>"$logs/xvfb.log" &
pids+=($!)
wait_for "Xvfb did not come up" 20 grep -q "^[0-9]" "$XDG_RUNTIME_DIR/display"
export TOVELIN_INPUT_DISPLAY=:$(head -n1 "$XDG_RUNTIME_DIR/display")

setpriv --pdeathsig TERM -- dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" \
    >"$logs/bus.log" 2>&1 &
pids+=($!)
wait_for "the session bus did not come up" 20 test -S "$XDG_RUNTIME_DIR/bus"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
