#!/usr/bin/env bash
# The system's requests to end the real game, and two copies of it on one data folder. A hang-up (a closed terminal)
# or a quit signal (Ctrl+\) ends it as closing its window does, even twice in a row as a terminal may send it: the next
# launch, by the scripted player, is offered the run with the kills it had; a game started by nohup ignores hang-ups. A
# second copy says in a box of its own that the first one runs, even when the lock file was removed meanwhile, and closes
# without touching a file once the box is closed; after a kill -9 of the first, the next copy starts at once.
# Usage: one-copy.sh GAME PLAYTEST, on a display of its own (xvfb-run).
set -euo pipefail
set -m # what this starts in the background answers Ctrl+C and Ctrl+\ as from a terminal
program=$1 playtest=$2
scratch=$(mktemp -d)
game= second=
trap 'for p in $game $second; do kill -KILL $p 2>/dev/null; done; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy
log=/dev/null

source "$(dirname "$0")/common.sh"

# Every file in the folder with its size and time of change.
listing() {
    find "$CINDERVALE_DATA_DIR" -printf '%p %s %T@\n' | sort
}

# The message box, once it shows: a window with that title. Fails when the second copy ends first, or after a while.
find_box() {
    local deadline=$((SECONDS + patience)) candidate
    while ((SECONDS < deadline)) && kill -0 "$second" 2>/dev/null; do
        for candidate in $(xdotool search --class '' 2>/dev/null); do
            [[ $(xdotool getwindowname "$candidate" 2>/dev/null) == "Cindervale is already running" ]] &&
                echo "$candidate" && return
        done
        sleep 0.2
    done
    return 1
}

# Holds the game still, so that whatever changes in the folder meanwhile is the second copy's doing. A thread in the
# middle of a call to the system stops once the call is done.
hold_still() {
    kill -STOP "$game"
    until ! grep -qv '^[^)]*) T' /proc/"$game"/task/*/stat; do
        sleep 0.01
    done
}

second_copy_is_refused() {
    hold_still
    local before
    before=$(listing)
    "$program" >"$scratch/second" 2>&1 &
    second=$!
    box=$(find_box) || fail "no box from the second copy, which said: $(cat "$scratch/second")"
    xdotool windowfocus "$box" key Return
    local status=0 after
    wait "$second" || status=$?
    second=
    after=$(listing)
    kill -CONT "$game" # which then finds that it lost the focus to the box, and stores the run
    ((status == 1)) || fail "the second copy exited with $status"
    grep -qF "Another copy of the game is open with the saves in" "$scratch/second" ||
        fail "the second copy said: $(cat "$scratch/second")"
    [[ $after == "$before" ]] || fail "the second copy changed the folder: $(diff <(echo "$before") <(echo "$after"))"
}

for signal in HUP QUIT; do
    export CINDERVALE_DATA_DIR=$scratch/data-$signal
    start_to_first_level_up

    kill -$signal "$game"
    kill -$signal "$game"
    wait "$game" || fail "SIG$signal did not end it cleanly"
    game=
    grep -q "Quitting on SIG$signal" "$log" && grep -q "Game Run Cache Saved" "$log" || fail "the run was not stored"
    stored() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$CINDERVALE_DATA_DIR/gameRunCache.json" "$1"; }
    kills=$(stored EnemiesKilled) level=$(stored CurrentLevel)
    ((level > 1)) || fail "the stored run lacks its level-up"
    printf '%s\n' 'until text "Resume?"' 'press "Yes"' 'until scene GameScene' \
        "expect state player.kills == $kills" "expect state player.level == $level" >"$scratch/resume.play"
    log=$scratch/resumed-$signal
    "$playtest" "$scratch/resume.play" >"$log" 2>&1 || fail "the next launch did not resume the run"
done

# Started by nohup, it is meant to outlive its terminal: a hang-up changes nothing.
export CINDERVALE_DATA_DIR=$scratch/data-two
launch nohup
repeat_until "IsGameReady = true" sleep 0.2 # so the game itself runs: nohup has set the hang-up aside
kill -HUP "$game"
sleep 1
kill -0 "$game" 2>/dev/null && ! grep -q Quitting "$log" || fail "a hang-up ended the game that nohup started"

# The game locks the folder itself: without the lock file, which anyone may remove, a second copy is refused all the
# same. Once the first copy is killed outright, the system has let go of its lock: the next one starts at once.
rm "$CINDERVALE_DATA_DIR/cindervale.lock"
second_copy_is_refused
kill -KILL "$game"
{ wait "$game"; } 2>/dev/null || true
launch
repeat_until "InitializationManager finished" sleep 0.2
kill -TERM "$game"
wait "$game" || fail "the copy after the kill did not close cleanly"
game=
