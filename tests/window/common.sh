# Shared by the scripts beside it. Sourced, not run: they set `log` (the game's console), `game` (its process) and
# `window` before they use these.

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
