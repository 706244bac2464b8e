#!/bin/sh
# Runs a command on an X server of its own (1366 x 768): the server picks a free display and
# tells its number, so that tests started at once, or two runs of the suite on one machine,
# never race for the same display as a search for a free lock file would.
#     on-own-xserver.sh COMMAND [ARG ...]
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/sk-xserver.XXXXXX") || exit 1
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
server=$!
cleanup() {
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# The server writes the number once it accepts clients.
tries=0
while ! grep -q '^[0-9][0-9]*$' "$dir/display" 2>/dev/null; do
    if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 200 ]; then
        echo "on-own-xserver.sh: the X server did not start:" >&2
        cat "$dir/log" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.05
done
DISPLAY=":$(cat "$dir/display")"
export DISPLAY
"$@"
