#!/usr/bin/env bash
# The game as installed: once installed from a build tree with
# `cmake --install` into a scratch /usr prefix (the game in bin/), once
# unpacked from the Debian package that CPack made and, when one is given,
# once from the package that dpkg-buildpackage made of debian/ (the game in
# /usr/games in both). For each layout
# it checks that the files are where the desktop looks, starts the game
# through the desktop entry's Exec line from an empty working directory
# under X, waits for a picture in the window, closes the window as a desktop
# does, and checks exit status 0, the window class the desktop entry names,
# and that nothing was written into the working directory or the data
# directory. Then, that an install into ~/.local (or a link to it), where
# the game data would share the directory of the player's own files, is
# refused; last, the install of one's own into ~/.local/opt/steine with its
# links in ~/.local (scripts/install-home), and its removal.
#
# Usage: install_test.sh BUILD_DIR PACKAGE.deb [DEBIAN_BUILT_PACKAGE.deb]
# Needs a display (DISPLAY), xdotool, a C compiler and Xlib's headers.
set -euo pipefail

readonly Build="${1:?usage: install_test.sh BUILD_DIR PACKAGE.deb}"
readonly Package="${2:?usage: install_test.sh BUILD_DIR PACKAGE.deb}"
readonly DebianPackage="${3:-}"
readonly AppId=io.github.steine.Steine
readonly PictureLimitSeconds=20
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=tests/e2e/game_driver.sh
source "$here/../e2e/game_driver.sh"
readonly ExitLimitSeconds=20

[[ -n "${DISPLAY:-}" ]] || { echo "FAIL: no DISPLAY (run under xvfb-run)"; exit 1; }

makeScratch steine-install

Probe="$Work/window_probe"
# shellcheck disable=SC2046 # pkg-config prints several flags
cc -std=c99 -O1 -o "$Probe" "$here/window_probe.c" $(pkg-config --cflags --libs x11)

Failures=0
Layout=""
fail() {
    echo "FAIL [$Layout]: $*"
    Failures=$((Failures + 1))
}

# Every file and directory under $1 with its size and time, to tell whether
# anything changed.
snapshot() {
    find "$1" -printf '%P %s %T@\n' | sort
}

checkFiles() {
    local usr="$1" bindir="$2" size
    [[ -x "$usr/$bindir/steine" ]] || fail "no executable $bindir/steine"
    for f in share/steine/STO1.LEV share/steine/STO200.LEV share/steine/en/TAV7.PCX \
        "share/applications/$AppId.desktop" "share/metainfo/$AppId.metainfo.xml" \
        share/man/man6/steine.6.gz share/doc/steine/copyright \
        share/bash-completion/completions/steine share/zsh/vendor-completions/_steine; do
        [[ -s "$usr/$f" ]] || fail "missing $f"
    done
    for size in 16 24 32 48 64 128 256; do
        local icon="$usr/share/icons/hicolor/${size}x$size/apps/$AppId.png"
        if [[ ! -s "$icon" ]]; then
            fail "missing the $size x $size icon"
        elif [[ "$(file -b "$icon")" != "PNG image data, $size x $size, 8-bit/color RGBA, non-interlaced" ]]; then
            fail "the $size x $size icon is $(file -b "$icon")"
        fi
    done
    desktop-file-validate "$usr/share/applications/$AppId.desktop" || fail "desktop-file-validate"
    # The metadata, the desktop entry it launches and the icons together.
    appstreamcli validate-tree --no-net "$(dirname "$usr")" >"$Work/validate-tree.log" 2>&1 ||
        { fail "appstreamcli validate-tree:"; cat "$Work/validate-tree.log"; }
}

# The value of key $2 in the [Desktop Entry] group of the desktop file $1.
desktopKey() {
    awk -F= -v key="$2" '/^\[/ { inEntry = ($0 == "[Desktop Entry]") }
        inEntry && $1 == key { sub(/^[^=]*=/, ""); print; exit }' "$1"
}

# Starts the game as the menu does and watches it until it is closed.
runFromMenu() {
    local usr="$1" bindir="$2" desktop exec wmClass run="$Work/$Layout/run" status=0
    desktop="$usr/share/applications/$AppId.desktop"
    # The Exec line without its field codes (%f, %u, ...).
    exec="$(desktopKey "$desktop" Exec | sed 's/ *%[a-zA-Z]//g')"
    mkdir -p "$run" "$Work/$Layout/home" "$Work/$Layout/empty"
    local before
    before="$(snapshot "$usr/share/steine")"

    # The menu starts the program found on PATH, from the home directory;
    # here an empty one, to see every stray write.
    (cd "$run" && exec env PATH="$usr/$bindir:$PATH" HOME="$Work/$Layout/home" \
        XDG_DATA_HOME="$Work/$Layout/home/data" XDG_CONFIG_HOME="$Work/$Layout/home/config" \
        XDG_DATA_DIRS="$Work/$Layout/empty" sh -c "exec $exec") \
        >"$Work/$Layout/stdout" 2>"$Work/$Layout/stderr" &
    GamePid=$!
    if ! findGameWindow "$GamePid"; then
        fail "no window named Steine appeared"
        cat "$Work/$Layout/stderr"
        kill "$GamePid" 2>/dev/null || true
        GamePid=""
        return
    fi
    wmClass="$("$Probe" class "$Window")"
    [[ "$wmClass" == "$(desktopKey "$desktop" StartupWMClass)" ]] ||
        fail "window class $wmClass, the desktop entry names $(desktopKey "$desktop" StartupWMClass)"
    local start
    start="$(secondsNow)"
    until "$Probe" picture "$Window"; do
        if passed "$start" "$PictureLimitSeconds"; then
            fail "the window stayed black for $PictureLimitSeconds s"
            break
        fi
        sleep 0.2
    done
    "$Probe" close "$Window"
    if ! waitForExit; then
        fail "the game did not end within $ExitLimitSeconds s of the close"
        kill "$GamePid" 2>/dev/null || true
    fi
    wait "$GamePid" || status=$?
    GamePid=""
    [[ "$status" -eq 0 ]] || fail "exit status $status after the close, expected 0"

    local stray
    stray="$(find "$run" -mindepth 1 -printf '%P ')"
    [[ -z "$stray" ]] || fail "the game wrote into its working directory: $stray"
    [[ "$(snapshot "$usr/share/steine")" == "$before" ]] ||
        fail "the game changed its data directory"
    if ((Failures > 0)); then
        echo "--- stderr of the game:"
        cat "$Work/$Layout/stderr"
    fi
}

testLayout() {
    Layout="$1"
    local usr="$2" bindir="$3" failuresBefore="$Failures"
    checkFiles "$usr" "$bindir"
    runFromMenu "$usr" "$bindir"
    ((Failures > failuresBefore)) || echo "[$Layout] passed"
}

Layout="usr"
cmake --install "$Build" --prefix "$Work/usr-root/usr" >"$Work/install.log" ||
    { cat "$Work/install.log"; exit 1; }
testLayout usr "$Work/usr-root/usr" bin

Layout="games"
dpkg-deb -x "$Package" "$Work/deb-root"
testLayout games "$Work/deb-root/usr" games

if [[ -n "$DebianPackage" ]]; then
    Layout="debian"
    dpkg-deb -x "$DebianPackage" "$Work/debian-root"
    testLayout debian "$Work/debian-root/usr" games
    # Both packages hold the same files with the same modes.
    diff <(dpkg-deb -c "$Package" | awk '$6 != "./" { print $1, $6 }' | sort) \
        <(dpkg-deb -c "$DebianPackage" | awk '$6 != "./" { print $1, $6 }' | sort) >"$Work/contents.diff" ||
        { fail "the two packages hold different files:"; cat "$Work/contents.diff"; }
fi

# An install whose data directory would be the player's own directory
# (the prefix ~/.local, or a symbolic link to it, before ~/.local/share
# exists) stops before it writes anything.
Layout="home-local"
mkdir -p "$Work/home/.local/bin"
ln -s "$Work/home/.local" "$Work/home/local-link"
for prefix in "$Work/home/.local" "$Work/home/local-link"; do
    if env -u XDG_DATA_HOME HOME="$Work/home" \
        cmake --install "$Build" --prefix "$prefix" >"$Work/home-local.log" 2>&1; then
        fail "the install into $prefix was not refused"
    elif [[ -n "$(find "$Work/home/.local" -mindepth 1 -not -name bin)" ]]; then
        fail "the refused install into $prefix wrote: $(find "$Work/home/.local" -type f | head -n 3)"
    else
        echo "[$Layout] $prefix refused, as it should be"
    fi
done

# The install of one's own: scripts/install-home puts the game into
# ~/.local/opt/steine and links the menu entry, icons, manual page and
# completion into ~/.local; --remove takes all of it away and leaves the
# player's own files.
Layout="home-opt"
home="$Work/opt-home"
prefix="$home/.local/opt/steine"
mkdir -p "$home/.local/share/steine"
printf '\x11' >"$home/.local/share/steine/STINFO.DAT"
inHome() { env -u XDG_DATA_HOME HOME="$home" "$@"; }
if ! inHome "$here/../../scripts/install-home" "$Build" >"$Work/home-opt.log" 2>&1; then
    fail "scripts/install-home: $(cat "$Work/home-opt.log")"
else
    failuresBefore="$Failures"
    checkFiles "$prefix" bin
    for link in bin/steine share/man/man6/steine.6.gz share/bash-completion/completions/steine \
        share/zsh/site-functions/_steine share/icons/hicolor/16x16/apps/$AppId.png \
        share/icons/hicolor/48x48/apps/$AppId.png share/icons/hicolor/256x256/apps/$AppId.png; do
        [[ -L "$home/.local/$link" && "$(readlink -f "$home/.local/$link")" == "$prefix/"* ]] ||
            fail "~/.local/$link is no link into $prefix"
    done
    desktop="$home/.local/share/applications/$AppId.desktop"
    desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
    exec="$(desktopKey "$desktop" Exec)"
    [[ "$exec" == "$prefix/bin/steine" ]] || fail "the menu entry starts '$exec'"
    [[ "$(inHome "$exec" --version)" == "steine "* ]] || fail "'$exec --version' failed"
    ((Failures > failuresBefore)) || echo "[$Layout] installed"
    inHome "$here/../../scripts/install-home" --remove >>"$Work/home-opt.log" 2>&1 ||
        fail "scripts/install-home --remove: $(cat "$Work/home-opt.log")"
    left="$(cd "$home" && find . -mindepth 1 | sort | paste -sd' ')"
    [[ "$left" == "./.local ./.local/share ./.local/share/steine ./.local/share/steine/STINFO.DAT" ]] ||
        fail "the removal left: $left"
    [[ "$(od -An -tx1 "$home/.local/share/steine/STINFO.DAT" | tr -d ' ')" == "11" ]] ||
        fail "the removal changed the player's progress file"
    ((Failures > failuresBefore)) || echo "[$Layout] removed, the player's files kept"
fi

if ((Failures > 0)); then
    echo "install test: $Failures failure(s)"
    exit 1
fi
echo "install test: passed"
