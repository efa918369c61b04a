#!/usr/bin/env bash
# The `steine` executable as a desktop program: its command line, the
# window and the language it remembers between runs, and its loud failures
# at start-up.
#
# Without a display: --help and --version, bad options (exit 2 with the
# reason), no game data (exit 1 naming the directories searched), a
# --data-dir without data, damaged data (exit 1 naming each file), no
# display (exit 1). With one (Xvfb, xdotool): the window's size, mode and
# scaling and a chosen language survive a restart, the locale decides the
# language otherwise, F12 saves into the pictures directory at the chosen
# scale, a damaged settings file starts with the defaults and keeps the
# player's lines, full-screen fills the screen without a window manager,
# a file-size limit makes the last writes fail, not the game, and a hang-up
# or a lost display end it as closing the window does.
#
# Usage: desktop_program.sh path/to/steine
# Exit status 77 (skipped) when the display part cannot run and nothing
# else failed.
set -euo pipefail

readonly Game="${1:?usage: desktop_program.sh path/to/steine}"
[[ -x "$Game" ]] || { echo "FAIL: $Game is not an executable"; exit 1; }
# shellcheck source=tests/e2e/game_driver.sh
source "$(dirname "${BASH_SOURCE[0]}")/game_driver.sh"

makeScratch steine-desktop KILL

# Every run gets its own home, so that no file of the user's is touched.
export HOME="$Work/home" XDG_CONFIG_HOME="$Work/config" XDG_DATA_HOME="$Work/data"
mkdir -p "$HOME"
readonly Settings="$XDG_CONFIG_HOME/steine/steine.cfg"

Failures=0
fail() {
    echo "FAIL: $*"
    Failures=$((Failures + 1))
}

# Runs the game without a display: sets Status, Out and Err.
runWithoutDisplay() {
    Status=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" >"$Work/out" 2>"$Work/err" || Status=$?
    Out="$(cat "$Work/out")"
    Err="$(cat "$Work/err")"
}

# ---- without a display --------------------------------------------------------

runWithoutDisplay "$Game" --help
[[ "$Status" -eq 0 && "$Out" == "Usage: steine "* && "$Out" == *"--scaling MODE"* ]] ||
    fail "--help: status $Status, output: $Out"
runWithoutDisplay "$Game" -V
[[ "$Status" -eq 0 && "$Out" =~ ^steine\ [0-9]+\.[0-9]+ ]] ||
    fail "-V: status $Status, output: $Out"

# A bad command line: status 2, the reason, and where to look.
while IFS='|' read -r arguments reason; do
    read -r -a words <<<"$arguments"
    runWithoutDisplay "$Game" "${words[@]}"
    if [[ "$Status" -ne 2 || "$Err" != *"$reason"* || "$Err" != *"Try 'steine --help'"* ]]; then
        fail "'$arguments': status $Status, stderr: $Err"
    fi
done <<'EOF'
--bogus|unknown option '--bogus'
-x|unknown option '-x'
--scale|--scale wants a value
--scale 0|not '0'
--scale 2x|not '2x'
--scale 17|not '17'
--scaling blurry|not 'blurry'
--language fr|--language wants de or en, not 'fr'
--screenshot-scale 0|--screenshot-scale wants a whole number from 1 to 16 or window, not '0'
--screenshot-scale big|not 'big'
--target-frame maybe|--target-frame wants yes or no, not 'maybe'
--quick 1|--quick wants yes or no, not '1'
--take-back on|--take-back wants yes or no, not 'on'
--solver-help 2|--solver-help wants yes or no, not '2'
--intro-skip on|--intro-skip wants yes or no, not 'on'
extra|unexpected argument 'extra'
EOF

# No game data anywhere: status 1 and every directory searched.
mkdir -p "$Work/alone"
cp "$Game" "$Work/alone/steine"
runWithoutDisplay env XDG_DATA_DIRS="$Work/nowhere" "$Work/alone/steine"
for dir in "$Work/alone/data" "$Work/share/steine" "$Work/nowhere/steine"; do
    [[ "$Err" == *"  $dir"* ]] || fail "no data: '$dir' is not named in: $Err"
done
[[ "$Status" -eq 1 ]] || fail "no data: status $Status, expected 1"

# A directory named with --data-dir that holds no data is an error naming
# it, even where other data could be found.
runWithoutDisplay "$Game" --data-dir "$Work/missing"
[[ "$Status" -eq 1 && "$Err" == *"  $Work/missing"* && "$Err" == *"--data-dir"* ]] ||
    fail "--data-dir without data: status $Status, stderr: $Err"
[[ "$Err" != *"$(dirname "$Game")/data"* ]] ||
    fail "--data-dir without data: other data was searched: $Err"

# Data that is not whole: each bad file named, status 1, no window. A
# picture missing, the font empty, a level file cut short; in English, an
# empty folder of English pictures.
cp -r "$(dirname "$Game")/data" "$Work/damaged"
rm "$Work/damaged/TAV1.PCX"
: >"$Work/damaged/Z88.FNT"
head -c 100 "$(dirname "$Game")/data/STO7.LEV" >"$Work/damaged/STO7.LEV"
runWithoutDisplay "$Game" --data-dir "$Work/damaged"
[[ "$Status" -eq 1 && "$Err" == *"TAV1.PCX: missing"* && "$Err" == *"Z88.FNT: empty"* &&
    "$Err" == *"STO7.LEV: too short (100 bytes)"* ]] ||
    fail "damaged data: status $Status, stderr: $Err"
cp -r "$(dirname "$Game")/data" "$Work/unlettered"
rm -rf "$Work/unlettered/en" && mkdir "$Work/unlettered/en"
runWithoutDisplay "$Game" --data-dir "$Work/unlettered" --language en
[[ "$Status" -eq 1 && "$Err" == *"en/TAV7.PCX: missing"* ]] ||
    fail "no English pictures: status $Status, stderr: $Err"

# No display, and SDL would fall back to drawing nowhere: said, status 1.
runWithoutDisplay env -u SDL_VIDEODRIVER "$Game"
[[ "$Status" -eq 1 && "$Err" == *"no display"* ]] ||
    fail "without a display: status $Status, stderr: $Err"
[[ ! -e "$Settings" ]] || fail "a run that never started wrote $Settings"

# ---- with a display -------------------------------------------------------------

if [[ -z "${DISPLAY:-}" ]] || ! command -v xdotool >/dev/null 2>&1; then
    if ((Failures > 0)); then
        echo "$Failures failure(s)"
        exit 1
    fi
    echo "skipped the window part: no DISPLAY or no xdotool"
    exit 77
fi

# Starts the game with the arguments, waits for its window and leaves the
# window's size in Size ("WIDTHxHEIGHT").
startGame() {
    "${Launcher:-$Game}" "$@" >"$Work/out" 2>"$Work/err" &
    GamePid=$!
    Window="$(timeout 20 xdotool search --sync --all --pid "$GamePid" --name '^Steine$' |
        head -n 1)" || true
    if [[ -z "$Window" ]]; then
        fail "'$*': no window appeared; stderr: $(cat "$Work/err")"
        return 1
    fi
    # The size settles once the window is mapped (and, full-screen, resized).
    sleep 0.5
    Size="$(xdotool getwindowgeometry --shell "$Window" |
        awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w "x" h }')"
}

# Ends the game the way closing the terminal does (SIGTERM: the orderly exit).
endGame() {
    local status=0
    kill -TERM "$GamePid"
    wait "$GamePid" || status=$?
    GamePid=""
    [[ "$status" -eq 0 ]] || fail "the game ended with status $status; stderr: $(cat "$Work/err")"
}

setting() {
    awk -F' *= *' -v key="$1" '$1 == key { print $2 }' "$Settings"
}

# One run: the arguments, then the window size and the settings expected.
expectRun() {
    local arguments="$1" size="$2" fullscreen="$3" width="$4" height="$5" scaling="$6"
    local -a words=()
    read -r -a words <<<"$arguments"
    startGame "${words[@]}" || return 0
    [[ "$Size" == "$size" ]] || fail "'$arguments': window $Size, expected $size"
    endGame
    local got
    got="$(setting fullscreen) $(setting width) $(setting height) $(setting scaling)"
    [[ "$got" == "$fullscreen $width $height $scaling" ]] ||
        fail "'$arguments': remembered '$got', expected '$fullscreen $width $height $scaling'"
}

# The settings survive a restart; an option holds for its run and is
# remembered. Full-screen on a display without a window manager fills the
# screen (this Xvfb's 1280 x 1024), and the windowed size is kept for later.
rm -rf "$XDG_CONFIG_HOME"
screen="$(xdotool getdisplaygeometry | tr ' ' x)"
expectRun "" 960x720 no 960 720 sharp
expectRun "--scale 2 --scaling integer" 640x480 no 640 480 integer
expectRun "" 640x480 no 640 480 integer
expectRun "-f --scaling nearest" "$screen" yes 640 480 nearest
expectRun "" "$screen" yes 640 480 nearest
expectRun "--window" 640x480 no 640 480 nearest

# Each run "arguments|value": after it, the settings file holds the value
# for the key $1.
expectRemembered() {
    local key="$1" run arguments
    local -a words=()
    shift
    for run in "$@"; do
        arguments="${run%|*}"
        read -r -a words <<<"$arguments"
        startGame "${words[@]}" || continue
        endGame
        [[ "$(setting "$key")" == "${run#*|}" ]] ||
            fail "'$arguments': remembered $key '$(setting "$key")', expected '${run#*|}'"
    done
}

# The language is remembered like the window: chosen once, kept for the next
# runs until chosen again. So are the target frame, on by default, and
# quick mode, take back and solver help, off by default, and the intro skip, on by default.
expectRemembered language "--language en|en" "|en" "--language de|de"
expectRemembered target-frame "|yes" "--target-frame no|no" "|no" "--target-frame yes|yes"
expectRemembered quick "|no" "--quick yes|yes" "|yes" "--quick no|no"
expectRemembered take-back "|no" "--take-back yes|yes" "|yes" "--take-back no|no"
expectRemembered solver-help "|no" "--solver-help yes|yes" "|yes" "--solver-help no|no"
expectRemembered intro-skip "|yes" "--intro-skip no|no" "|no" "--intro-skip yes|yes"

# Without a choice the locale decides, and nothing is remembered: the game
# ends with its English closing line under an English locale, its German
# one under none, and the settings file has no language line.
for run in "en_US.UTF-8|THANK YOU FOR" "fr_FR.UTF-8|THANK YOU FOR" \
    "de_AT.UTF-8|DANKE F" "C|DANKE F"; do
    rm -f "$Settings"
    LC_ALL="" LANG="${run%|*}" startGame || continue
    endGame
    [[ "$(cat "$Work/out")" == *"${run#*|}"* ]] ||
        fail "LANG=${run%|*}: the closing line is $(cat "$Work/out")"
    [[ -z "$(setting language)" ]] ||
        fail "LANG=${run%|*}: remembered language '$(setting language)' though none was chosen"
done

# F12 saves into Steine in the pictures directory that user-dirs.dirs
# names, at the scale chosen.
mkdir -p "$XDG_CONFIG_HOME"
printf '# written by the desktop\nXDG_PICTURES_DIR="$HOME/Bilder"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
for run in "2|640 x 480" "1|320 x 200"; do
    startGame --screenshot-scale "${run%|*}" || continue
    xdotool key --window "$Window" F12
    shot=""
    for _ in $(seq 50); do
        shot="$(find "$HOME/Bilder/Steine" -name 'steine-*.png' 2>/dev/null | head -n 1)"
        [[ -z "$shot" ]] || break
        sleep 0.1
    done
    sleep 0.2
    endGame
    if [[ -z "$shot" ]]; then
        fail "--screenshot-scale ${run%|*}: no screenshot in $HOME/Bilder/Steine; stderr: $(cat "$Work/err")"
    else
        [[ "$(file -b "$shot")" == "PNG image data, ${run#*|},"* ]] ||
            fail "--screenshot-scale ${run%|*}: $(file -b "$shot")"
        rm -f "$shot"
    fi
    [[ "$(setting screenshot-scale)" == "${run%|*}" ]] ||
        fail "--screenshot-scale ${run%|*}: remembered '$(setting screenshot-scale)'"
done
rm -f "$XDG_CONFIG_HOME/user-dirs.dirs"

# A damaged settings file: a note for each bad line, the defaults for them.
printf 'garbage\nwidth = 12\nheight = 600\nlanguage = tlh\nscaling = sharp\n' >"$Settings"
expectRun "" 960x600 no 960 600 sharp
notes="$(grep -c 'steine.cfg, line' "$Work/err" || true)"
[[ "$notes" -eq 3 ]] || fail "damaged settings: $notes notes instead of 3: $(cat "$Work/err")"
grep -qx garbage "$Settings" || fail "the player's line 'garbage' was not kept"
head -c 300 /dev/urandom >"$Settings"
expectRun "" 960x720 no 960 720 sharp

# A file-size limit (ulimit -f) makes the writes at the end fail instead of
# killing the game: it ends with 0 and says what it could not keep.
rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
Launcher="$Work/limited"
# (stderr goes through a pipe, which the limit does not reach)
printf '#!/usr/bin/env bash\nexec 2> >(cat >&2)\nulimit -f 0\nexec "%s" "$@"\n' "$Game" >"$Launcher"
chmod +x "$Launcher"
if startGame; then
    endGame
    grep -q "was not saved: the file-size limit is reached" "$Work/err" ||
        fail "a file-size limit: no note of what was not kept: $(cat "$Work/err")"
fi
Launcher=""

# A hang-up (logging out) ends the game as closing its window does: status
# 0, the closing line, the progress and the settings written.
rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
if startGame; then
    status=0
    kill -HUP "$GamePid"
    wait "$GamePid" || status=$?
    GamePid=""
    [[ "$status" -eq 0 ]] || fail "a hang-up: status $status; stderr: $(cat "$Work/err")"
    [[ -f "$XDG_DATA_HOME/steine/STINFO.DAT" && -f "$Settings" ]] ||
        fail "a hang-up: the progress or the settings were not written"
fi

# A display that goes away (its X server killed) ends the game with status
# 0 and its files kept, instead of Xlib's end with 1. The game runs on an
# X server of this test's own, which is then killed.
if command -v Xvfb >/dev/null 2>&1; then
    rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
    Xvfb -displayfd 3 -screen 0 640x480x24 3>"$Work/display" >/dev/null 2>&1 &
    ownServer=$!
    ownDisplay=""
    for _ in $(seq 100); do
        ownDisplay="$(tr -dc 0-9 <"$Work/display")"
        [[ -n "$ownDisplay" ]] && break
        sleep 0.1
    done
    if [[ -n "$ownDisplay" ]]; then
        DISPLAY=":$ownDisplay" "$Game" >"$Work/out" 2>"$Work/err" &
        GamePid=$!
        DISPLAY=":$ownDisplay" timeout 20 xdotool search --sync --all --pid "$GamePid" \
            --name '^Steine$' >/dev/null || true
        kill "$ownServer"
        status=0
        wait "$GamePid" || status=$?
        GamePid=""
        [[ "$status" -eq 0 ]] || fail "a lost display: status $status; stderr: $(cat "$Work/err")"
        grep -q "the display went away" "$Work/err" ||
            fail "a lost display: no note on stderr: $(cat "$Work/err")"
        [[ -f "$Settings" ]] || fail "a lost display: the settings were not written"
    else
        kill "$ownServer" 2>/dev/null || true
    fi
    wait "$ownServer" 2>/dev/null || true
fi

if ((Failures > 0)); then
    echo "$Failures failure(s)"
    exit 1
fi
echo "passed"
