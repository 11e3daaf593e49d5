#!/usr/bin/env bash
# Starts the real program on its still home page, makes the window smaller and then larger again, and compares what
# the window shows with what it shows when the game starts at that size, and again once it was hidden and shown.
# It needs a display: resized-picture.sh FOOTBALL-CLUB WINDOW-ROWS CLOSE-WINDOW
set -euo pipefail

data=$(mktemp -d)
: >"$data/no-sound-card.conf"
game=
trap 'kill -9 $game 2>/dev/null || true; cat "$data/log" "$data/errors" 2>/dev/null; rm -rf "$data"' EXIT

start() {
    ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$data/no-sound-card.conf" \
        "$1" --data-dir "$data/game" --skip-tutorial --size "$2" >"$data/log" 2>"$data/errors" &
    game=$!
    window=
    for _ in $(seq 120); do
        window=$(xdotool search --onlyvisible --pid $game 2>/dev/null | tail -n 1) && [ -n "$window" ] && break
        kill -0 $game
        sleep 0.5
    done
    [ -n "$window" ] || { echo "The game showed no window." >&2; exit 1; }
}

stop() {
    "$1" "$window"
    timeout 60 tail --pid=$game -f /dev/null
    wait $game || true
}

# The rows of the window once the home page stands still.
still() {
    local before now
    before=$("$rows" "$window" || true)
    for _ in $(seq 60); do
        sleep 1
        now=$("$rows" "$window" || true)
        [ -n "$now" ] && [ "$now" = "$before" ] && { echo "$now" >"$data/$1"; return; }
        before=$now
    done
    echo "The window never stood still for $1." >&2
    exit 1
}

fails=0
same() {
    if ! cmp -s "$data/$1" "$data/$2"; then
        echo "$1 and $2 differ in $(diff "$data/$1" "$data/$2" | grep -c '^<' || true) rows." >&2
        fails=1
    fi
}

rows=$2
start "$1" 1280x720
still started-1280x720
resize() {
    # The whole window stays on the screen, where alone its pixels can be read.
    xdotool windowmove --sync "$window" 0 0
    xdotool windowsize --sync "$window" "${1%x*}" "${1#*x}"
    still "resized-to-$1"
    xdotool windowunmap --sync "$window"
    sleep 0.5
    xdotool windowmap --sync "$window"
    still "shown-again-at-$1"
}
resize 1000x700
stop "$3"
start "$1" 1000x700
still started-1000x700
resize 1280x720
stop "$3"

for size in 1000x700 1280x720; do
    same "started-$size" "resized-to-$size"
    same "started-$size" "shown-again-at-$size"
done
[ $fails -eq 0 ]
