#!/usr/bin/env bash
# Starts the real game in a real window, walks with keys and mouse until a level-up, takes the focus away and
# closes it.
# Usage: play.sh PROGRAM, on a display of its own (xvfb-run).
set -euo pipefail
program=$1
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL $game 2>/dev/null; rm -rf "$scratch"' EXIT
export CINDERVALE_DATA_DIR=$scratch/data SDL_AUDIODRIVER=dummy
log=$scratch/console

fail() {
    echo "FAILED: $1"
    cat "$log"
    exit 1
}

# repeat_until TEXT COMMAND...: runs the command again and again until the console has shown the text.
repeat_until() {
    local text=$1 deadline=$((SECONDS + 240))
    shift
    until grep -qF "$text" "$log"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before \"$text\""
        ((SECONDS < deadline)) || fail "no \"$text\""
        "$@"
    done
}

walk_a_square() {
    xdotool mousemove --window "$window" 270 700 mousedown 1 sleep 0.1 mousemove_relative 0 60 sleep 0.7 mouseup 1
    for key in Left w d; do
        xdotool keydown $key sleep 0.7 keyup $key
    done
}

cd "$scratch"
"$program" --version >"$log" && grep -qE '^Cindervale [0-9.]+$' "$log" || fail "--version"
"$program" --help >"$log" && grep -q CINDERVALE_BACKEND "$log" || fail "--help names no settings"

"$program" >"$log" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Cindervale$') || fail "no window"
xdotool windowfocus --sync "$window"
repeat_until "IsGameReady = true" sleep 0.2
repeat_until "UIUpgradePopup.OnEnable" walk_a_square

root_window=$(xdotool search --maxdepth 0 --name '')
repeat_until "LoseFocus" xdotool windowfocus "$root_window" sleep 0.5

kill -TERM "$game"
wait "$game" || fail "it did not close cleanly"
game=
! grep -q '^error:' "$log" || fail "the console shows errors"
grep -q HOW_TO_MOVE "$CINDERVALE_DATA_DIR"/preferences.json || fail "the first step was not remembered"
