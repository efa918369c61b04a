#!/usr/bin/env bash
# Runs the scaled-desktop window tests inside a Wayland compositor (weston,
# as a window on the X display) that scales its windows by 2, as a high-DPI
# desktop does.
#
# Usage: scaled_desktop.sh path/to/steine_test_window
# Exit status 77 (skipped) without an X display or without weston.
set -euo pipefail
readonly Tests="${1:?usage: scaled_desktop.sh path/to/steine_test_window}"
readonly Factor=2
readonly Socket=steine-scaled-desktop

[[ -n "${DISPLAY:-}" ]] || { echo "skipped: no X display"; exit 77; }
command -v weston >/dev/null 2>&1 || { echo "skipped: no weston"; exit 77; }

runtime="$(mktemp -d "${TMPDIR:-/tmp}/steine-wayland.XXXXXX")"
chmod 700 "$runtime"
compositor=""
cleanUp() {
    [[ -z "$compositor" ]] || { kill "$compositor" 2>/dev/null || true; wait "$compositor" 2>/dev/null || true; }
    rm -rf "$runtime"
}
trap cleanUp EXIT

# An output of 1600 x 1200 pixels: 800 x 600 in the desktop's coordinates.
XDG_RUNTIME_DIR="$runtime" weston --backend=x11-backend.so --scale="$Factor" --width=1600 \
    --height=1200 --socket="$Socket" --idle-time=0 --no-config --log="$runtime/weston.log" &
compositor=$!
for _ in $(seq 100); do
    [[ -S "$runtime/$Socket" ]] && break
    sleep 0.1
done
if [[ ! -S "$runtime/$Socket" ]]; then
    echo "FAIL: weston did not start:"
    cat "$runtime/weston.log"
    exit 1
fi

XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$Socket" SDL_VIDEODRIVER=wayland \
    STEINE_SCALED_DESKTOP="$Factor" "$Tests" --gtest_filter='ScaledDesktop.*'
