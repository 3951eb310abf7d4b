# Shared by the scripts beside it. Sourced, not run: they set `program` (the game) and `log` (its console); `game` (its
# process) and `window` are set by start_to_first_level_up or by the script itself.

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

# Starts the game in the background with its console in $log, finds its window, and walks until the first level-up.
start_to_first_level_up() {
    "$program" >"$log" 2>&1 &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Cindervale$') || fail "no window"
    xdotool windowfocus --sync "$window"
    repeat_until "IsGameReady = true" sleep 0.2
    repeat_until "UIUpgradePopup.OnEnable" walk_a_square
}
