#!/usr/bin/env bash
# A whole session in a real window, played with the keyboard alone: xdotool
# presses keys and types the name, and never moves or clicks the mouse. The
# session (intro, names, a stone set and a board, the rules, the level
# dialog, level 1 cleared with a save and a load on the way, the result,
# quitting) and the time the game needs before each key come from
# steine_keyboard_session_plan, which plays it headless with keys and with
# clicks and checks that both leave the same files. The real window must
# leave exactly those files too.
#
# Usage: keyboard_window.sh path/to/steine path/to/steine_keyboard_session_plan DATA_DIR
# Exit status 77 (skipped) without a display or without xdotool.
set -euo pipefail

readonly Game="${1:?usage: keyboard_window.sh STEINE PLAN_TOOL DATA_DIR}"
readonly PlanTool="${2:?usage: keyboard_window.sh STEINE PLAN_TOOL DATA_DIR}"
readonly DataDir="${3:?usage: keyboard_window.sh STEINE PLAN_TOOL DATA_DIR}"
# shellcheck source=tests/e2e/game_driver.sh
source "$(dirname "${BASH_SOURCE[0]}")/game_driver.sh"
readonly ExitLimitSeconds=20
# A key that follows a time the game was busy (its pauses and frames, as
# the plan measured them) waits that time, a quarter more, and this much: a
# key that comes while the game pauses is dropped, as a click would be. Keys
# in one and the same wait only keep a small distance.
readonly BusyMarginSeconds=0.4
readonly KeyGapSeconds=0.06
# Where a failed run leaves the screen it ended on.
readonly FailureShot="${STEINE_E2E_FAILURE_SHOT:-$PWD/keyboard_window_failure.png}"

skipWithoutDisplayOrXdotool

makeScratch steine-keyboard

if ! "$PlanTool" "$DataDir" "$Work/plan"; then
    echo "FAIL: the session played headless with keys and with clicks did not leave the same files"
    exit 1
fi
echo "the plan: $(wc -l <"$Work/plan/keys.txt") keys"

export XDG_DATA_HOME="$Work/xdg" XDG_CONFIG_HOME="$Work/config"
UserDir="$XDG_DATA_HOME/steine"
IntroShotDir="$Work/intro"
mkdir -p "$UserDir"

"$Game" --data-dir "$DataDir" >"$Work/stdout" 2>"$Work/stderr" &
GamePid=$!

giveUp() {
    echo "FAIL: $*"
    if kill -0 "$GamePid" 2>/dev/null && shot="$(takeScreenshot)"; then
        cp "$shot" "$FailureShot" && echo "the screen it ended on: $FailureShot"
    fi
    echo "--- stderr of the game:"
    cat "$Work/stderr" || true
    exit 1
}

findGameWindow "$GamePid" || giveUp "no window named Steine appeared"
timeout 10 xdotool windowfocus --sync "$Window" || giveUp "the window did not take the keyboard focus"
waitForLastIntroPicture || giveUp "the intro did not settle on its last picture"

count=0
while read -r busyMs what; do
    count=$((count + 1))
    # The first key's wait is the intro's, over once its last picture is up.
    if [[ "$count" -gt 1 ]]; then
        sleep "$(awk -v ms="$busyMs" -v busy="$BusyMarginSeconds" -v gap="$KeyGapSeconds" \
            'BEGIN { printf "%.3f", (ms > 0 ? ms / 1000 * 1.25 + busy : gap) }')"
    fi
    kill -0 "$GamePid" 2>/dev/null || giveUp "the game ended before key $count, '$what'"
    case "$what" in
        type*)
            text="${what#type}"
            text="${text# }"
            [[ -z "$text" ]] || xdotool type --delay 50 "$text"
            ;;
        *)
            xdotool key "$what"
            ;;
    esac
done <"$Work/plan/keys.txt"

waitForExit || giveUp "the game did not end within $ExitLimitSeconds s after the last key"
status=0
wait "$GamePid" || status=$?
GamePid=""
[[ "$status" -eq 0 ]] || giveUp "exit status $status, expected 0"

# Exactly the files of the headless sessions, byte for byte.
failed=0
for file in "$Work/plan/clicks"/*; do
    name="$(basename "$file")"
    if ! cmp -s "$file" "$UserDir/$name"; then
        echo "FAIL: $name differs from the session played with clicks"
        failed=1
    fi
done
for file in "$UserDir"/*; do
    name="$(basename "$file")"
    [[ -e "$Work/plan/clicks/$name" ]] || {
        echo "FAIL: the real window left $name, the session played with clicks did not"
        failed=1
    }
done
[[ "$failed" -eq 0 ]] || giveUp "the real window's files are not those of the session played with clicks"
echo "the keyboard session in a real window left the files of the session played with clicks"
