#!/usr/bin/env bash
# Starts the real program on a world that it cannot use, damaged or held by a server of its own, and on a data folder
# that another game holds. Each time it expects a window that says so until it is closed; then one line on standard
# error, a failure status, and the world as it was.
# It needs a display: unusable-world.sh FOOTBALL-CLUB FOOTBALL-CLUB-SERVER CLOSE-WINDOW
set -euo pipefail

data=$(mktemp -d)
game=
server=
first=
trap 'kill -9 $game $server $first 2>/dev/null || true; wait 2>/dev/null; rm -rf "$data"' EXIT
world=$data/game/built-in/world.db
mkdir -p "$(dirname "$world")"

# Waits for a window of the process, and gives it.
window_of() {
    for _ in $(seq 120); do
        xdotool search --onlyvisible --pid "$1" 2>/dev/null | tail -n 1 && return
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.5
    done
}

# Runs the game until its window shows, closes that, and checks what it leaves behind.
expect_refusal() {
    local why=$1
    local before
    before=$(sha256sum "$world" 2>/dev/null || true)
    ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$GAME" --data-dir "$data/game" >"$data/log" 2>"$data/errors" &
    game=$!
    local window
    window=$(window_of $game)
    if [ -z "$window" ]; then
        echo "The game showed no window ($why):" >&2
        cat "$data/errors" >&2
        return 1
    fi
    # The window waits for the player.
    sleep 2
    kill -0 $game
    "$CLOSE" "$window"
    local status=0
    wait $game || status=$?
    game=
    [ "$status" = 1 ] || { echo "The game ended with $status ($why)." >&2; return 1; }
    [ "$(cat "$data/errors")" = "football-club: $why" ] ||
        { echo "Unexpected on standard error:" >&2; cat "$data/errors" >&2; return 1; }
    [ "$(sha256sum "$world" 2>/dev/null || true)" = "$before" ] || { echo "The world changed ($why)." >&2; return 1; }
}

GAME=$1
CLOSE=$3
head -c 8192 /dev/zero | tr '\0' 'x' >"$world"
expect_refusal "cannot use the database $world: file is not a database"

rm "$world"
"$2" --port 0 --db "$world" >"$data/server" &
server=$!
for _ in $(seq 60); do
    grep -q "Listening" "$data/server" && break
    sleep 0.5
done
expect_refusal "cannot use the database $world: another server is using it"
kill $server
wait $server || true
server=

# An offline game holds the data folder as well.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$GAME" --local --data-dir "$data/game" >"$data/first" 2>&1 &
first=$!
[ -n "$(window_of $first)" ]
expect_refusal "the game is already running on $data/game"
