#!/usr/bin/env bash
# Starts the real game on machines that lack something. Each time one line must name the cause, and nothing may crash.
# Usage: bad-input.sh PROGRAM, on a display of its own (xvfb-run).
set -euo pipefail
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL $game 2>/dev/null; rm -rf "$scratch"' EXIT
export CINDERVALE_DATA_DIR=$scratch/data SDL_AUDIODRIVER=dummy
log=$scratch/refused
program=$scratch/cindervale
cp "$1" "$program"
cp -rL "$(dirname "$1")/content" "$scratch/content"

source "$(dirname "$0")/common.sh"

# refuses CAUSE [SETTING...]: the game says that one line and exits with 1.
refuses() {
    local cause=$1 status=0
    shift
    log=$scratch/refused
    timeout $patience env "$@" "$program" >"$log" 2>&1 || status=$?
    ((status == 1)) || fail "exit $status, where \"$cause\" should give 1"
    [[ $(wc -l <"$log") == 1 ]] && grep -qF "$cause" "$log" || fail "not just one line with \"$cause\""
}

# goes_on CAUSE [SETTING...]: the game says that one error, reaches the run and closes cleanly.
goes_on() {
    local cause=$1 deadline=$((SECONDS + patience))
    shift
    launch env "$@"
    until grep -qF "IsGameReady = true" "$log" && grep -qF "$cause" "$log"; do
        kill -0 "$game" 2>/dev/null && ((SECONDS < deadline)) || fail "no run, or no \"$cause\""
        sleep 0.2
    done
    kill -TERM "$game"
    wait "$game" || fail "it did not close cleanly after \"$cause\""
    game=
    [[ $(grep -c '^error:' "$log") == 1 ]] || fail "not just one error with \"$cause\""
    rm -rf "$CINDERVALE_DATA_DIR"
}

# without FILE CHECK: runs the check while that part of the content is gone.
without() {
    mv "$scratch/content/$1" "$scratch/aside"
    "$2" "content/$1"
    mv "$scratch/aside" "$scratch/content/$1"
}

refuses "no display" -u DISPLAY -u WAYLAND_DISPLAY
refuses "needs OpenGL ES 3" LIBGL_ALWAYS_SOFTWARE=1 MESA_GLES_VERSION_OVERRIDE=2.0
for file in config/player.json text/intro.json art/atlas.json fonts/RobotoSlab-Bold.otf; do
    without $file refuses
done
without art/atlas-0.png goes_on
without audio/catalog.txt goes_on
# A folder inside a file, which not even root can write to.
goes_on "not being saved" CINDERVALE_DATA_DIR="$program/data"
# A link that leads nowhere, as to a disk that is not mounted: the player is told which, and nothing is made there.
ln -s "$scratch/unmounted" "$scratch/link"
goes_on "$scratch/link is a link to $scratch/unmounted, which does not exist" CINDERVALE_DATA_DIR="$scratch/link"
[[ ! -e $scratch/unmounted ]] || fail "the link's target was made"
