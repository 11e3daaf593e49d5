#!/usr/bin/env bash
# Starts the real program on a world that it cannot use, damaged or held by a server of its own, and expects a window
# that says so until it is closed; then one line on standard error, a failure status, and the world as it was.
# It needs a display: unusable-world.sh FOOTBALL-CLUB FOOTBALL-CLUB-SERVER CLOSE-WINDOW
set -euo pipefail

data=$(mktemp -d)
game=
server=
trap 'kill -9 $game $server 2>/dev/null || true; wait 2>/dev/null; rm -rf "$data"' EXIT
world=$data/game/built-in/world.db
mkdir -p "$(dirname "$world")"

# Runs the game until its window shows, closes that, and checks what it leaves behind.
expect_refusal() {
    local why=$1
    local before
    before=$(sha256sum "$world")
    ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$GAME" --data-dir "$data/game" >"$data/log" 2>"$data/errors" &
    game=$!
    local window=
    for _ in $(seq 120); do
        window=$(xdotool search --onlyvisible --pid $game 2>/dev/null | tail -n 1) || true
        [ -n "$window" ] && break
        if ! kill -0 $game 2>/dev/null; then
            echo "The game ended without a window ($why):" >&2
            cat "$data/errors" >&2
            return 1
        fi
        sleep 0.5
    done
    [ -n "$window" ] || { echo "No window came ($why)." >&2; return 1; }
    # The window waits for the player.
    sleep 2
    kill -0 $game
    "$CLOSE" "$window"
    local status=0
    wait $game || status=$?
    game=
    [ "$status" = 1 ] || { echo "The game ended with $status ($why)." >&2; return 1; }
    [ "$(cat "$data/errors")" = "football-club: cannot use the database $world: $why" ] ||
        { echo "Unexpected on standard error:" >&2; cat "$data/errors" >&2; return 1; }
    [ "$(sha256sum "$world")" = "$before" ] || { echo "The world changed ($why)." >&2; return 1; }
}

GAME=$1
CLOSE=$3
head -c 8192 /dev/zero | tr '\0' 'x' >"$world"
expect_refusal "file is not a database"

rm "$world"
"$2" --port 0 --db "$world" >"$data/server" &
server=$!
for _ in $(seq 60); do
    grep -q "Listening" "$data/server" && break
    sleep 0.5
done
expect_refusal "another server is using it"
