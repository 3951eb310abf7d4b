# Shared by the scripts beside it. Sourced, not run: they set `program` (the game) and `scratch` (a folder of their
# own); `game` (the process of the last launch), `log` (its console) and `window` are set by launch,
# start_to_first_level_up or the script itself.

# Seconds that a step may take on a machine busy on every core.
patience=240

fail() {
    echo "FAILED: $1"
    cat "$log"
    exit 1
}

# launch [COMMAND...]: starts the game in the background, through the command if one is given (such as nohup), with its
# console in a file of its own. So whatever the console holds was said by this launch: an earlier one's words, such as
# "IsGameReady = true", cannot be taken for this one's before it has even started.
launches=0
launch() {
    launches=$((launches + 1))
    log=$scratch/console-$launches
    : >"$log"
    "$@" "$program" >"$log" 2>&1 &
    game=$!
}

# repeat_until TEXT COMMAND...: runs the command again and again until the console of the last launch has shown the
# text. Fails when that launch ends first.
repeat_until() {
    local text=$1 deadline=$((SECONDS + patience))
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

# Launches the game, finds the window of that process, and walks until the first level-up.
start_to_first_level_up() {
    launch
    window=$(timeout $patience xdotool search --sync --onlyvisible --pid "$game" --name '^Cindervale$') ||
        fail "no window"
    xdotool windowfocus --sync "$window"
    repeat_until "IsGameReady = true" sleep 0.2
    repeat_until "UIUpgradePopup.OnEnable" walk_a_square
}
