# Shell functions that drive the real game in a real window with xdotool:
# clicks at screen pixels through the letterbox mapping, keys pressed one
# by one, F12 screenshots, the wait for the intro's last picture and for the
# game's exit. Sourced by the
# scripts that run the game (the real-window test, the install test, the
# README screenshot).
#
# The caller sets: Window (the game's window id), WindowSeen (when it
# appeared, from secondsNow), UserDir (the game's user directory, where F12
# writes), GamePid, IntroShotDir (where the intro's screenshots are moved)
# and ExitLimitSeconds.

# Ends the script as skipped (77) without a display or without xdotool.
skipWithoutDisplayOrXdotool() {
    if [[ -z "${DISPLAY:-}" ]]; then
        echo "skipped: no DISPLAY"
        exit 77
    fi
    if ! command -v xdotool >/dev/null 2>&1; then
        echo "skipped: xdotool is not installed"
        exit 77
    fi
}

# A scratch directory of the run's own in Work (named after PREFIX), removed
# at exit together with a game still running as GamePid (SIGNAL, default
# TERM, ends it).
makeScratch() {
    local prefix="$1"
    ScratchKillSignal="${2:-TERM}"
    Work="$(mktemp -d "${TMPDIR:-/tmp}/$prefix.XXXXXX")"
    GamePid=""
    trap removeScratch EXIT
}
removeScratch() {
    if [[ -n "$GamePid" ]] && kill -0 "$GamePid" 2>/dev/null; then
        kill "-$ScratchKillSignal" "$GamePid" 2>/dev/null || true
        wait "$GamePid" 2>/dev/null || true
    fi
    rm -rf "$Work"
}

# Without a chosen language the game follows the locale: the scripts play
# the German game (that of no locale) unless they choose another.
export LC_ALL=C.UTF-8

readonly ScreenWidth=320
readonly ScreenHeight=200
# The intro's fixed pauses add up to 9.2 s, its two animations (about a
# second each) and its dissolve to about two and a half seconds more; its
# last picture waits for a click and is the only one that stays longer than
# 3 s. (Without the game data every picture
# is black, and only the time tells.) A click that comes before the last
# picture is lost.
readonly IntroShortestSeconds=12
readonly LastPictureSteadySeconds=4
readonly IntroLimitSeconds=45

secondsNow() {
    date +%s.%N
}

# True when at least $2 seconds have passed since the time $1.
passed() {
    awk -v since="$1" -v now="$(secondsNow)" -v wanted="$2" 'BEGIN { exit !(now - since >= wanted) }'
}

# The window point over the middle of screen pixel ($1, $2): the picture is
# the largest 4:3 rectangle centred in the window, with bars on the other
# sides.
windowPoint() {
    local x="$1" y="$2" width height pictureX=0 pictureY=0 pictureW pictureH
    read -r width height < <(xdotool getwindowgeometry --shell "$Window" |
        awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w, h }')
    pictureW="$width"
    pictureH="$height"
    if ((width * 3 > height * 4)); then
        pictureW=$((height * 4 / 3))
        pictureX=$(((width - pictureW) / 2))
    else
        pictureH=$((width * 3 / 4))
        pictureY=$(((height - pictureH) / 2))
    fi
    echo "$((pictureX + (2 * x + 1) * pictureW / (2 * ScreenWidth)))" \
        "$((pictureY + (2 * y + 1) * pictureH / (2 * ScreenHeight)))"
}

clickAt() {
    local point
    read -r -a point < <(windowPoint "$1" "$2")
    xdotool mousemove --window "$Window" "${point[@]}"
    sleep 0.2
    xdotool click 1
}

# A pause after each key that pressKeys presses: long enough for the game
# to answer one step (a move of the focus frame, a click, the next screen
# drawn) before the next comes.
KeyPauseSeconds="${KeyPauseSeconds:-0.4}"

# Presses the keys named (xdotool's key names: Return, Tab, shift+Tab,
# Home, Left, KP_Up, ...) one after the other, each a step of its own.
pressKeys() {
    local key
    for key in "$@"; do
        xdotool key "$key"
        sleep "$KeyPauseSeconds"
    done
}

# Types the text $1 into the name entry and ends it with Return.
typeLine() {
    xdotool type --delay 50 "$1"
    xdotool key Return
}

# Presses F12 and waits until the screenshot file is complete. Prints its
# path.
takeScreenshot() {
    local before shot start
    before="$(find "$UserDir" -maxdepth 1 -name '*.png' | sort)"
    xdotool key F12
    start="$(secondsNow)"
    while ! passed "$start" 5; do
        shot="$(comm -13 <(echo "$before") <(find "$UserDir" -maxdepth 1 -name '*.png' | sort))"
        if [[ -n "$shot" ]]; then
            # Written in one go; a moment more lets the writer close it.
            sleep 0.1
            echo "$shot" | head -n 1
            return 0
        fi
        sleep 0.05
    done
    return 1
}

isPng() {
    [[ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" == "89504e470d0a1a0a" ]]
}

# Waits until the intro shows its last picture: the intro's time since the
# window appeared has passed and the screen has not changed for longer than
# any earlier picture stays.
# Screenshots taken on the way are moved out of the user directory.
waitForLastIntroPicture() {
    local start lastChange previous="" shot sum n=0
    start="$(secondsNow)"
    lastChange="$start"
    mkdir -p "$IntroShotDir"
    while :; do
        if passed "$start" "$IntroLimitSeconds"; then
            return 1
        fi
        if ! shot="$(takeScreenshot)"; then
            return 1
        fi
        n=$((n + 1))
        sum="$(md5sum <"$shot")"
        mv "$shot" "$IntroShotDir/$n.png"
        if [[ "$sum" != "$previous" ]]; then
            previous="$sum"
            lastChange="$(secondsNow)"
        fi
        if passed "$WindowSeen" "$IntroShortestSeconds" &&
            passed "$lastChange" "$LastPictureSteadySeconds"; then
            return 0
        fi
        sleep 0.4
    done
}

waitForExit() {
    local start
    start="$(secondsNow)"
    while kill -0 "$GamePid" 2>/dev/null; do
        if passed "$start" "$ExitLimitSeconds"; then
            return 1
        fi
        sleep 0.1
    done
    return 0
}

# Waits up to 20 s for the window named Steine of the process $1 and sets
# Window and WindowSeen. False when none appeared.
findGameWindow() {
    Window="$(timeout 20 xdotool search --sync --all --pid "$1" --name '^Steine$' | head -n 1)" ||
        return 1
    [[ -n "$Window" ]] || return 1
    WindowSeen="$(secondsNow)"
}
