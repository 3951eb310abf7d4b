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
log=$scratch/asked

source "$(dirname "$0")/common.sh"

cd "$scratch"
"$program" --version >"$log" && grep -qE '^Cindervale [0-9.]+$' "$log" || fail "--version"
"$program" --help >"$log" && grep -q CINDERVALE_BACKEND "$log" || fail "--help names no settings"

start_to_first_level_up

root_window=$(xdotool search --maxdepth 0 --name '')
repeat_until "LoseFocus" xdotool windowfocus "$root_window" sleep 0.5

kill -TERM "$game"
wait "$game" || fail "it did not close cleanly"
game=
! grep -q '^error:' "$log" || fail "the console shows errors"
grep -q HOW_TO_MOVE "$CINDERVALE_DATA_DIR"/preferences.json || fail "the first step was not remembered"
