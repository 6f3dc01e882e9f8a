#!/bin/sh
# Runs a command as user id 0, as a user who started the program with sudo
# would: directly where the tests already run as root, else as the root of a
# user namespace of its own (the web engine takes either for root). Fails
# where neither can be had.
set -eu
if [ "$(id -u)" -eq 0 ]; then
    exec "$@"
fi
if ! command -v unshare >/dev/null; then
    echo "run_as_administrator: unshare is missing (util-linux)" >&2
    exit 1
fi
exec unshare --map-root-user "$@"
