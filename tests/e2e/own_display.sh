#!/usr/bin/env bash
# Runs a command on an X display of its own: a fresh Xvfb (1280 x 1024, the
# screen the real-window tests expect), so that tests that move the one X
# pointer, hold the keyboard focus or wait for their window run side by
# side. Xvfb picks a free display number itself (-displayfd), so that two
# starting at once never take the same. Without Xvfb the command runs on
# the display there is (and skips itself without one).
#
#   own_display.sh COMMAND [ARGUMENT...]
set -euo pipefail
command -v Xvfb >/dev/null 2>&1 || exec "$@"

work="$(mktemp -d)"
server=""
cleanup() {
    [[ -n "$server" ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/log" &
server=$!
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    kill -0 "$server" 2>/dev/null || { cat "$work/log" >&2; exit 1; }
    sleep 0.05
done
[[ -s "$work/display" ]] || { echo "own_display.sh: Xvfb did not start" >&2; exit 1; }
status=0
DISPLAY=":$(head -n1 "$work/display")" "$@" || status=$?
exit "$status"
