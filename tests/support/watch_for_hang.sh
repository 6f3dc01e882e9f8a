# Sourced by the desktop runners. run_watched <command> [arguments] runs the
# test in the background, so that a signal to the runner ends the wait at
# once, and waits for it. A test that still runs after TOVELIN_HANG_SECONDS
# (by default well inside CTest's limit) waits for something that will not
# come, where a nested event loop or a blocking read has no limit of its own:
# before it is ended, where each of its threads stands is written out, and
# what the desktop shows where the runner defines describe_desktop. The runner
# provides fail <message> <status>, and its stop() ends test_pid and sleeper.
run_watched() {
    "$@" &
    test_pid=$!
    sleep "${TOVELIN_HANG_SECONDS:-200}" &
    sleeper=$!
    local finished=
    wait -n -p finished "$test_pid" "$sleeper" || true
    if [ "$finished" != "$test_pid" ]; then
        echo "$(basename "$0"): the test still runs after ${TOVELIN_HANG_SECONDS:-200} s; its threads:" >&2
        gdb -batch -p "$test_pid" -ex 'thread apply all bt' 2>&1 | grep -E '^(Thread|#)' >&2 || true
        if declare -F describe_desktop >/dev/null; then
            describe_desktop >&2 || true
        fi
        fail "the test hangs" 124
    fi
    kill "$sleeper" 2>/dev/null || true
    local status=0
    wait "$test_pid" || status=$?
    test_pid=
    return $status
}
