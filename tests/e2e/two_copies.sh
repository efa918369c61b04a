#!/usr/bin/env bash
# Two copies of the real game on one user directory, played at the same
# time: two `steine` processes side by side on one display, driven with
# xdotool. The second starts while the first runs and shows the notice that
# the game is already open; then both play level 1 along its clearing, one
# copy after the other up to the last stone, and lay their last stones
# within a moment of each other, so that both enter their results into
# STO1.LEV at once. Both
# results must be in the table afterwards, the progress must say level 2,
# and both copies must end with status 0. Each round starts on a fresh user
# directory.
#
# Usage: two_copies.sh path/to/steine DATA_DIR SOLUTIONS [ROUNDS]
# DATA_DIR is generated data and SOLUTIONS its clearings (steine-datagen
# --solutions). Exit status 77 (skipped) without a display, xdotool or
# python3 (which reads the screenshots).
set -euo pipefail

readonly Game="${1:?usage: two_copies.sh STEINE DATA_DIR SOLUTIONS [ROUNDS]}"
readonly DataDir="${2:?usage: two_copies.sh STEINE DATA_DIR SOLUTIONS [ROUNDS]}"
readonly Solutions="${3:?usage: two_copies.sh STEINE DATA_DIR SOLUTIONS [ROUNDS]}"
readonly Rounds="${4:-1}"
# shellcheck source=tests/e2e/game_driver.sh
source "$(dirname "${BASH_SOURCE[0]}")/game_driver.sh"
readonly ExitLimitSeconds=20
readonly -a IntroClick=(160 100)
readonly -a NoticeClick=(160 96)
readonly -a MenuStart=(270 68)
readonly -a ClearedClick=(5 5)
readonly -a QuitZone=(270 155)
readonly -a YesArea=(39 175)
# The pouch's counter of stones left ([x, y, width, height] in screen
# pixels): it changes with every stone laid.
readonly -a Counter=(301 8 19 17)
readonly AlreadyOpen="Steine is already open on these files"

skipWithoutDisplayOrXdotool
# The system's own python3 where there is one: it starts at once.
Python=/usr/bin/python3
[[ -x "$Python" ]] || Python="$(command -v python3 || true)"
if [[ -z "$Python" ]]; then
    echo "skipped: python3 is not installed"
    exit 77
fi
[[ -x "$Game" ]] || { echo "FAIL: $Game is not an executable"; exit 1; }

# The cells of level 1's clearing, "column,row" in pouch order.
read -r -a Cells < <(awk '$1 == "1" { $1 = ""; print }' "$Solutions")
((${#Cells[@]} > 0)) || { echo "FAIL: $Solutions holds no clearing of level 1"; exit 1; }

makeScratch steine-two-copies
declare -A Pids=() Windows=()
endCopies() {
    local copy
    for copy in "${!Pids[@]}"; do
        kill "${Pids[$copy]}" 2>/dev/null || true
        wait "${Pids[$copy]}" 2>/dev/null || true
    done
    removeScratch
}
trap endCopies EXIT

giveUp() {
    local copy
    echo "FAIL [round $Round]: $*"
    for copy in A B; do
        echo "--- stderr of copy $copy:"
        cat "$Work/$Round/$copy.err" 2>/dev/null || true
    done
    echo "--- user directory:"
    ls -la "$UserDir" 2>/dev/null || true
    exit 1
}

# The counter's pixels in the PNG file $1 (an indexed or RGB screenshot of
# 320 x 200), as one digest: only the rows down to it are unpacked.
counterDigest() {
    "$Python" - "$1" "${Counter[@]}" <<'EOF'
import hashlib, struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
x0, y0, w, h = map(int, sys.argv[2:6])
pos, packed = 8, b''
while pos < len(data):
    length, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    pos += 12 + length
    if kind == b'IHDR':
        width, height, depth, colour = struct.unpack('>IIBB', body[:10])
    elif kind == b'IDAT':
        packed += body
raw = zlib.decompress(packed)
bpp = 3 if colour == 2 else 1
stride = width * bpp
previous, rows, at = bytearray(stride), [], 0
for y in range(y0 + h):
    kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
    at += 1 + stride
    for x in range(stride):
        a = line[x - bpp] if x >= bpp else 0
        b = previous[x]
        c = previous[x - bpp] if x >= bpp else 0
        if kind == 1:
            line[x] = (line[x] + a) & 255
        elif kind == 2:
            line[x] = (line[x] + b) & 255
        elif kind == 3:
            line[x] = (line[x] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(bytes(line))
    previous = line
print(hashlib.md5(b''.join(r[x0 * bpp:(x0 + w) * bpp] for r in rows[y0:y0 + h])).hexdigest())
EOF
}

# Makes copy $1 the one driven: its window takes the keyboard focus, which
# F12 needs, unless it has it already.
Focused=""
drive() {
    Window="${Windows[$1]}"
    [[ "$Focused" != "$1" ]] || return 0
    timeout 10 xdotool windowfocus --sync "$Window" || giveUp "copy $1 did not take the focus"
    Focused="$1"
}

# The counter of copy $1 as its screen shows it now (from an F12 shot).
counterOf() {
    local shot
    drive "$1"
    shot="$(takeScreenshot)" || giveUp "copy $1 wrote no screenshot"
    counterDigest "$shot"
    rm -f "$shot"
}

# The whole screen of copy $1 now, as one digest.
screenOf() {
    local shot
    drive "$1"
    shot="$(takeScreenshot)" || giveUp "copy $1 wrote no screenshot"
    md5sum <"$shot"
    mv "$shot" "$Work/$Round/$1-screen.png"
}

# Waits until the counter of copy $1 differs from $2, clicking the cell
# $3 again at every other look while it does not (a click during the
# game's pauses, as the bonus panel's, is not heard). False when the stone
# was never laid.
waitForStone() {
    local copy="$1" before="$2" column="${3%,*}" row="${3#*,}" look
    for look in $(seq 12); do
        sleep 0.15
        Counters[$copy]="$(counterOf "$copy")"
        [[ "${Counters[$copy]}" != "$before" ]] && return 0
        ((look % 2 == 0)) || continue
        drive "$copy"
        clickAt $((column * 25)) $((row * 25))
        Clicks=$((Clicks + 1))
    done
    return 1
}

# Starts copy $1 with its window at x = $2 and sets Pids and Windows.
startCopy() {
    "$Game" --data-dir "$DataDir" --scale 2 --sound no \
        >"$Work/$Round/$1.out" 2>"$Work/$Round/$1.err" &
    Pids[$1]=$!
    findGameWindow "${Pids[$1]}" || giveUp "no window of copy $1 appeared"
    Windows[$1]="$Window"
    xdotool windowmove "$Window" "$2" 0
}

# Copy $1 from its intro's last picture to the main menu as player $2.
toMainMenu() {
    drive "$1"
    WindowSeen="$3"
    IntroShotDir="$Work/$Round/intro-$1"
    waitForLastIntroPicture || giveUp "the intro of copy $1 did not settle on its last picture"
    clickAt "${IntroClick[@]}"
    sleep 0.5
    typeLine "$2"
    sleep 1.5
    xdotool key Return
    sleep 1.5
}

for Round in $(seq "$Rounds"); do
    mkdir -p "$Work/$Round"
    export HOME="$Work/$Round/home" XDG_DATA_HOME="$Work/$Round/data"
    export XDG_CONFIG_HOME="$Work/$Round/config"
    UserDir="$XDG_DATA_HOME/steine"
    mkdir -p "$HOME" "$UserDir"
    start="$(secondsNow)"

    startCopy A 0
    seenA="$WindowSeen"
    startCopy B 640
    # The second copy tells, before its intro, that the game is already
    # open; its notice waits for a click.
    for _ in $(seq 100); do
        grep -q "$AlreadyOpen" "$Work/$Round/B.err" && break
        sleep 0.1
    done
    grep -q "$AlreadyOpen" "$Work/$Round/B.err" ||
        giveUp "the second copy did not say that the game is already open"
    ! grep -q "$AlreadyOpen" "$Work/$Round/A.err" ||
        giveUp "the first copy said that the game is already open"
    sleep 1
    notice="$(screenOf B)"
    sleep 1
    [[ "$(screenOf B)" == "$notice" ]] || giveUp "the second copy's notice did not wait"
    Window="${Windows[B]}"
    clickAt "${NoticeClick[@]}"
    seenB="$(secondsNow)"

    toMainMenu A ANNA "$seenA"
    toMainMenu B BERT "$seenB"
    declare -A Counters=()
    Clicks=0
    for copy in A B; do
        drive "$copy"
        clickAt "${MenuStart[@]}"
    done
    sleep 2
    for copy in A B; do Counters[$copy]="$(counterOf "$copy")"; done

    # Each copy up to its last stone, one after the other (fewer moves of
    # the focus between the windows), then the last stones of both within a
    # moment.
    last=$((${#Cells[@]} - 1))
    for copy in A B; do
        drive "$copy"
        for ((i = 0; i < last; ++i)); do
            before="${Counters[$copy]}"
            clickAt $((${Cells[i]%,*} * 25)) $((${Cells[i]#*,} * 25))
            waitForStone "$copy" "$before" "${Cells[i]}" ||
                giveUp "copy $copy did not lay stone $((i + 1)) on ${Cells[i]}"
        done
    done
    for copy in A B; do
        drive "$copy"
        clickAt $((${Cells[last]%,*} * 25)) $((${Cells[last]#*,} * 25))
    done
    for copy in A B; do
        before="${Counters[$copy]}"
        waitForStone "$copy" "$before" "${Cells[last]}" ||
            giveUp "copy $copy did not lay its last stone on ${Cells[last]}"
    done
    echo "[round $Round] both laid their last stones ($Clicks clicks again) after $(awk -v s="$start" -v n="$(secondsNow)" 'BEGIN { printf "%.0f", n - s }') s"

    # The results, then the main menu of level 2, and quit.
    sleep 6
    for copy in A B; do
        drive "$copy"
        clickAt "${ClearedClick[@]}"
    done
    sleep 3
    for copy in A B; do
        drive "$copy"
        clickAt "${QuitZone[@]}"
        sleep 1
        clickAt "${YesArea[@]}"
    done
    for copy in A B; do
        GamePid="${Pids[$copy]}"
        waitForExit || giveUp "copy $copy did not end after its quit"
        status=0
        wait "$GamePid" || status=$?
        unset "Pids[$copy]"
        GamePid=""
        [[ "$status" -eq 0 ]] || giveUp "copy $copy ended with status $status"
    done

    table="$UserDir/STO1.LEV"
    [[ -f "$table" ]] || giveUp "no STO1.LEV in the user directory"
    for name in ANNA BERT; do
        grep -qa "$name" "$table" || giveUp "STO1.LEV does not hold the result of $name"
    done
    progress="$(od -An -tu1 "$UserDir/STINFO.DAT" | tr -d ' \n')"
    [[ "$progress" == 2 ]] || giveUp "STINFO.DAT holds '$progress', expected level 2"
    echo "[round $Round] passed: STO1.LEV holds both results"
done
echo "passed"
