#!/usr/bin/env bash
# The real game in a real window: starts the `steine` executable, drives it
# with xdotool through the intro, the first player's name, no second player,
# the main menu's quit zone and the "yes" of the quit question, and checks
# what the run leaves behind: exit status 0, the closing line on stdout, the
# progress file holding the level, and an F12 screenshot in the user
# directory. With the mouse it runs four times: without a progress file
# (level 1), with one holding level 17, in English (--language en), which
# ends with the English closing line, and with a progress file that cannot
# be written. With the keys it runs once, without a progress file, and
# touches no mouse: every click is a key.
#
# Usage: real_window.sh path/to/steine [mouse|keys [VARIANT...]]   (default: mouse)
# Named variants run alone (the test suite runs them side by side).
# Exit status 77 (skipped) without a display or without xdotool.
set -euo pipefail

readonly Game="${1:?usage: real_window.sh path/to/steine [mouse|keys]}"
readonly Controls="${2:-mouse}"
readonly -a Chosen=("${@:3}")
# shellcheck source=tests/e2e/game_driver.sh
source "$(dirname "${BASH_SOURCE[0]}")/game_driver.sh"
# Zones in screen pixels: the middle of the screen (any click leaves the
# intro), the main menu's quit zone (x 236..310, y 145..165) and the quit
# question's "yes" area (x 19..59, y 169..181).
readonly -a IntroClick=(160 100)
readonly -a QuitZone=(270 155)
readonly -a YesArea=(39 175)
# The same clicks made by keys, in xdotool's key names: Return leaves the
# intro (a screen that waits for any click takes it); in the main menu the
# keypad's Home (Num Lock off) frames the first button (start), Tab goes on
# to the rules, the level choice, quit and the first stone set, Shift+Tab
# back onto quit (a Shift+Tab taken for a Tab would choose the second stone
# set), and Return chooses; the quit question frames "no" first, and Left
# goes onto "yes".
readonly -a IntroKeys=(Return)
readonly -a QuitKeys=(KP_Home Tab Tab Tab Tab shift+Tab Return)
readonly -a YesKeys=(Left Return)
readonly ExitLimitSeconds=20
readonly ClosingLine=$'DANKE F\xc3\x9cR IHR INTERESSE AN DIESEM KELVARION-GAME'
readonly EnglishClosingLine='THANK YOU FOR PLAYING STEINE!'

skipWithoutDisplayOrXdotool
if [[ ! -x "$Game" ]]; then
    echo "FAIL: $Game is not an executable"
    exit 1
fi

makeScratch steine-e2e

Failures=0
Variant=""
UserDir=""

fail() {
    echo "FAIL [$Variant]: $*"
    Failures=$((Failures + 1))
}

# Gives up on the variant: what the game printed helps to see where it stuck.
abortVariant() {
    fail "$*"
    echo "--- stderr of the game:"
    cat "$Work/$Variant/stderr" 2>/dev/null || true
    echo "--- user directory:"
    ls -la "$UserDir" 2>/dev/null || true
    if [[ -n "$GamePid" ]]; then
        kill "$GamePid" 2>/dev/null || true
        wait "$GamePid" 2>/dev/null || true
        GamePid=""
    fi
}

# Makes the window $1 x $2 pixels and waits until it has that size.
resizeWindow() {
    local size
    xdotool windowsize "$Window" "$1" "$2"
    for _ in $(seq 50); do
        size="$(xdotool getwindowgeometry --shell "$Window" |
            awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w "x" h }')"
        if [[ "$size" == "$1x$2" ]]; then
            # Let the game see the new size before the next click.
            sleep 0.3
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Prints what the run reached and when, counted from the variant's start.
logStep() {
    local elapsed
    elapsed="$(awk -v since="$VariantStart" -v now="$(secondsNow)" \
        'BEGIN { printf "%5.1f s", now - since }')"
    echo "[$Variant] $elapsed: $*"
}

# One run of the game. $1 names the variant; $2 is the level to store in the
# progress file before the start (empty: no file); $3 the level expected in
# it at the end; $4 the window size to use after the start, as "WIDTHxHEIGHT"
# (empty: the size the game opens with); $5 the language option's value
# (empty: none, German); $6, when "blocked", puts a directory where the
# progress file goes, so that its write at the end fails and the game tells
# the player in a notice that waits for a click; $7, when "keys", plays by
# keys alone.
runVariant() {
    Variant="$1"
    VariantStart="$(secondsNow)"
    local storedLevel="$2" expectedLevel="$3" windowSize="$4" language="${5:-}" status=0
    local progress="${6:-}" controls="${7:-mouse}"
    local screenshot stored closingLine="$ClosingLine"
    local -a options=()
    if [[ -n "$language" ]]; then
        options=(--language "$language")
        closingLine="$EnglishClosingLine"
    fi
    local failuresBefore="$Failures"
    local dir="$Work/$Variant"
    mkdir -p "$dir/run"
    export XDG_DATA_HOME="$dir/xdg" XDG_CONFIG_HOME="$dir/config"
    UserDir="$XDG_DATA_HOME/steine"
    IntroShotDir="$dir/intro"
    mkdir -p "$UserDir"
    if [[ -n "$storedLevel" ]]; then
        printf '%b' "\\0$(printf '%03o' "$storedLevel")" >"$UserDir/STINFO.DAT"
    fi
    [[ "$progress" != blocked ]] || mkdir "$UserDir/STINFO.DAT"

    # From a directory of its own: the game must find its data by itself.
    (cd "$dir/run" && exec "$Game" "${options[@]}") >"$dir/stdout" 2>"$dir/stderr" &
    GamePid=$!
    if ! findGameWindow "$GamePid"; then
        abortVariant "no window named Steine appeared"
        return
    fi
    logStep "window $Window"
    if ! timeout 10 xdotool windowfocus --sync "$Window"; then
        abortVariant "the window did not take the keyboard focus"
        return
    fi
    if [[ -n "$windowSize" ]] && ! resizeWindow "${windowSize%x*}" "${windowSize#*x}"; then
        abortVariant "the window did not take the size $windowSize"
        return
    fi

    if ! waitForLastIntroPicture; then
        abortVariant "the intro did not settle on its last picture (or F12 wrote no screenshot)"
        return
    fi
    logStep "the intro shows its last picture"
    if [[ "$controls" == keys ]]; then
        pressKeys "${IntroKeys[@]}"
    else
        clickAt "${IntroClick[@]}"
    fi

    # The first name, then Enter alone declines a second player. Keys wait
    # in the game's queue until the entry reads them.
    sleep 0.5
    typeLine "ANNA"
    sleep 1.5
    xdotool key Return

    # The main menu: quit, and confirm.
    sleep 1.5
    logStep "main menu: quit"
    if [[ "$controls" == keys ]]; then
        pressKeys "${QuitKeys[@]}"
    else
        clickAt "${QuitZone[@]}"
    fi
    sleep 1
    if ! screenshot="$(takeScreenshot)"; then
        fail "F12 wrote no screenshot into $UserDir"
    elif ! isPng "$screenshot"; then
        fail "the screenshot $screenshot is not a PNG file"
    fi
    logStep "the quit question: yes"
    if [[ "$controls" == keys ]]; then
        pressKeys "${YesKeys[@]}"
    else
        clickAt "${YesArea[@]}"
    fi
    if [[ "$progress" == blocked ]]; then
        sleep 1.5
        if ! kill -0 "$GamePid" 2>/dev/null; then
            fail "the game ended without telling that the progress was not saved"
        else
            logStep "the notice that the progress was not saved: a click"
            clickAt 160 96
        fi
    fi

    if ! waitForExit; then
        abortVariant "the game did not end within $ExitLimitSeconds s after the quit was confirmed"
        return
    fi
    wait "$GamePid" || status=$?
    GamePid=""
    logStep "the game ended"

    [[ "$status" -eq 0 ]] || fail "exit status $status, expected 0"
    if [[ "$(cat "$dir/stdout")" != "$closingLine" ]]; then
        fail "stdout is not the closing line; it holds:"
        cat "$dir/stdout"
    fi
    if [[ "$progress" == blocked ]]; then
        grep -q "the level reached (STINFO.DAT) was not saved" "$dir/stderr" ||
            fail "stderr does not say that the progress was not saved"
    elif [[ ! -f "$UserDir/STINFO.DAT" ]]; then
        fail "no progress file STINFO.DAT in $UserDir"
    else
        stored="$(od -An -tu1 "$UserDir/STINFO.DAT" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')"
        [[ "$stored" == "$expectedLevel" ]] ||
            fail "STINFO.DAT holds the bytes '$stored', expected the one byte $expectedLevel"
    fi
    # Every file of the game's own belongs in the user directory.
    local strayFiles
    strayFiles="$(find "$dir/run" -mindepth 1 -printf '%P ')"
    if [[ -n "$strayFiles" ]]; then
        fail "the game wrote into its working directory: $strayFiles"
    fi
    if ((Failures > failuresBefore)); then
        echo "--- stderr of the game:"
        cat "$dir/stderr"
    else
        echo "[$Variant] passed"
    fi
}

# True when the variant $1 is to run: all of them unless some were named.
chosen() {
    ((${#Chosen[@]} == 0)) && return 0
    local name
    for name in "${Chosen[@]}"; do [[ "$name" == "$1" ]] && return 0; done
    return 1
}

# The second run also makes the window wider than 4:3, so that the picture
# has bars at its sides and every click goes through the letterbox mapping.
case "$Controls" in
    mouse)
        if chosen first-start; then runVariant "first-start" "" 1 ""; fi
        if chosen stored-level-17; then runVariant "stored-level-17" 17 17 "1100x600"; fi
        if chosen english; then runVariant "english" "" 1 "" en; fi
        if chosen progress-not-kept; then runVariant "progress-not-kept" "" 1 "" "" blocked; fi
        ;;
    keys)
        runVariant "keys-alone" "" 1 "" "" "" keys
        ;;
    *)
        echo "FAIL: controls '$Controls' are neither mouse nor keys"
        exit 1
        ;;
esac

if ((Failures > 0)); then
    echo "$Failures failure(s)"
    exit 1
fi
echo "passed"
