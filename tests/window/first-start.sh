#!/usr/bin/env bash
# Starts the real program on an empty data folder, goes through the welcome with the mouse, kicks off with the space
# bar, and closes the window. The machine has no sound card, of which the game says nothing on standard error.
# It needs a display: first-start.sh FOOTBALL-CLUB CLOSE-WINDOW
set -euo pipefail

data=$(mktemp -d)
# A sound library that knows of no device at all stands for a machine without a sound card, even on one with a card.
: >"$data/no-sound-card.conf"
# The libraries behind a real window leak a little, and some are unloaded before a suppression could name them.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$data/no-sound-card.conf" \
    "$1" --data-dir "$data/game" >"$data/log" 2>"$data/errors" &
game=$!
trap 'kill -9 $game 2>/dev/null || true; cat "$data/log" "$data/errors"; rm -rf "$data"' EXIT

# Repeats the command until the tutorial has recorded the step.
reach() {
    local step=$1
    shift
    for _ in $(seq 240); do
        grep -raqF "\"$step\"" "$data/game" 2>/dev/null && return
        kill -0 $game
        "$@"
        sleep 0.5
    done
    echo "The tutorial never reached $step." >&2
    return 1
}

reach welcome true
window=$(xdotool search --onlyvisible --pid $game | tail -n 1)
xdotool windowfocus "$window"
reach firstMatch xdotool mousemove --window "$window" 640 460 click 1
reach firstMatchStart xdotool key space

"$2" "$window"
timeout 60 tail --pid=$game -f /dev/null
wait $game
if [ -s "$data/errors" ]; then
    echo "The game wrote this to its standard error:" >&2
    exit 1
fi
