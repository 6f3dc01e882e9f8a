#!/usr/bin/env bash
# On an X display of its own, drives the program as a user would: the second
# category, its second title, the menu key, 在线播放, No to full screen. Passes
# when the demo server has answered the paired watch page and its clip, and the
# player module was loaded from the given folder; when no GL driver was loaded
# before a title was chosen, and one was by the play wherever the program's
# system has one; and when the web engine did not warn that it started without
# the GL context it shares. The program's standard error is passed on once it
# has been read. With --sandboxed, besides,
# when the web engine's sandbox is on: none of its processes was started
# without it, and its renderers run under the sandbox's seccomp filter.
#   play_second_title.sh <program> <module folder> <request log> [--sandboxed]
set -euo pipefail
program=$1 modules=$2 requests=$3 sandboxed=${4:-}

# Waits up to ten seconds for the request log to hold more than $2 (default 0)
# lines that match $1.
served() {
    for _ in $(seq 100); do
        [ "$(grep -Ec "$1" "$requests")" -gt "${2:-0}" ] && return 0
        sleep 0.1
    done
    echo "the demo server never answered $1; it answered:" >&2
    cat "$requests" >&2
    return 1
}

windows() { xdotool search --onlyvisible --classname tovelin 2>/dev/null | sort; }

# The GL drivers that the program has loaded, or that its system (its own
# root, which may be another system's) holds: the vendor libraries behind the
# dispatchers that Qt links (Mesa's libGLX_mesa, libEGL_mesa, its *_dri.so).
gl_driver_pattern='/lib(GLX|EGL)_[^/]+\.so[^/]*$|_dri\.so$|/libgallium[^/]*\.so[^/]*$'
gl_drivers_loaded() { awk '{ print $6 }' "/proc/$pid/maps" | grep -E "$gl_driver_pattern" | sort -u || true; }
gl_drivers_held() {
    find "/proc/$pid/root/usr/lib" "/proc/$pid/root/lib" -maxdepth 3 2>/dev/null | grep -E "$gl_driver_pattern" || true
}

# Waits up to ten seconds for a window of the program that is not in the list $1.
new_window() {
    for _ in $(seq 100); do
        comm -13 <(echo "$1") <(windows) | grep -q . && return 0
        sleep 0.1
    done
    echo "no new window came up; the demo server answered:" >&2
    cat "$requests" >&2
    return 1
}

# grep -c counts no match as a failure.
catalogue_reads=$(grep -Ec '^/ 200$' "$requests" || true)
errors=$(mktemp)
"$program" 2>"$errors" &
pid=$!
trap 'kill $pid 2>/dev/null; cat "$errors" >&2; rm -f "$errors"' EXIT

served '^/ 200$' "$catalogue_reads"
window=$(timeout 10 xdotool search --sync --onlyvisible --classname tovelin | head -n 1)

# A start-up that plays nothing has drawn nothing with GL.
early=$(gl_drivers_loaded)
if [ -n "$early" ]; then
    echo "the program loaded GL drivers before a title was chosen:" $early >&2
    exit 1
fi

# The keyboard alone, as a user may, so that no key depends on where a row is
# drawn. With no window manager to give the window the focus, it is given by
# hand. Keys wait in the window's queue while the start-up gate runs and are
# taken in order, so none overtakes the work of the one before it. The tree has
# the focus first and Tab moves it to the title list; Home makes the first row
# current whether or not the view chose one on taking the focus.
xdotool windowfocus --sync "$window"
# 界面设计, the second category, then its second title.
xdotool key Home Down Tab Home Down
# The menu key pops up the menu as the right button does. Keys go to the menu
# and the question only once they are up.
before=$(windows)
xdotool key Menu
new_window "$before"
before=$(windows)
xdotool key Down Return
new_window "$before"
# The full-screen question: No.
xdotool key Escape

served '^/watch/5\.html 200$'
served '^/media/clip-[0-9]+\.webm 20[06]$'
if ! grep -q " $modules" "/proc/$pid/maps"; then
    echo "the player module was not loaded from $modules" >&2
    exit 1
fi
# The engine draws through a GL context it shares with Qt, made before the
# engine was loaded, wherever a driver can make it.
if [ -n "$(gl_drivers_held)" ] && [ -z "$(gl_drivers_loaded)" ]; then
    echo "the program plays with no GL driver loaded, though its system holds:" $(gl_drivers_held) >&2
    exit 1
fi
if grep -q "initialized from a plugin" "$errors"; then
    echo "the web engine started without a GL context to share" >&2
    exit 1
fi
echo "installed program: /watch/5.html and its clip played, player module from $modules"
[ "$sandboxed" = --sandboxed ] || exit 0

# The renderers are forked from the web engine's zygote and keep its command
# line; the sandbox puts them under a seccomp filter, which their status shows.
sandboxed=0
for process in /proc/[0-9]*; do
    command=$(tr '\0' ' ' <"$process/cmdline" 2>/dev/null) || continue
    [[ $command == *QtWebEngineProcess* ]] || continue
    if [[ $command == *--no-sandbox* ]]; then
        echo "the web engine runs without its sandbox: $command" >&2
        exit 1
    fi
    grep -q '^Seccomp:[[:space:]]*2$' "$process/status" && sandboxed=$((sandboxed + 1))
done
if [ $sandboxed -eq 0 ]; then
    echo "no process of the web engine runs under the sandbox's seccomp filter" >&2
    exit 1
fi
echo "web engine: sandbox on, $sandboxed of its processes under its seccomp filter"
