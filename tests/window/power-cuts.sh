#!/usr/bin/env bash
# Plays the real program with its built-in server under random clicks, and cuts its power (SIGKILL) at random moments.
# Each time the world keeps exactly what it had committed, so every answered request, and the game starts again as
# the same member. It needs a display that is not reset when its last window closes (Xvfb -noreset):
# power-cuts.sh FOOTBALL-CLUB CUTS [SEED]
set -euo pipefail

cuts=$2
RANDOM=${3:-1}
data=$(mktemp -d)
world="$data/game/built-in/world.db"
game=
trap '[ -n "$game" ] && kill -9 $game 2>/dev/null; rm -rf "$data"' EXIT

fail() {
    echo "After $cut cuts: $*" >&2
    exit 1
}

# The game may hold a write lock for a moment: wait for it rather than read nothing.
query() { sqlite3 -readonly -cmd ".timeout 5000" "$world" "$1"; }
# All that the server has committed, in a stable order.
committed() { query "SELECT kind, id, body FROM documents ORDER BY kind, id; SELECT * FROM entries ORDER BY kind, name;"; }
session() { query "SELECT value FROM entries WHERE kind = 'sessionsOf'"; }

start() {
    # The libraries behind a real window leak a little, and some are unloaded before a suppression could name them.
    ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$1" --data-dir "$data/game" --skip-tutorial >>"$data/log" 2>&1 &
    game=$!
}

# Clicks and keys at random places for about that many tenths of a second.
play() {
    local window
    for _ in $(seq "$1"); do
        kill -0 $game 2>/dev/null || fail "the game stopped by itself: $(tail -n 5 "$data/log")"
        window=$(xdotool search --onlyvisible --pid $game 2>/dev/null | tail -n 1 || true)
        if [ -n "$window" ] && ((RANDOM % 2)); then
            if ((RANDOM % 8)); then
                xdotool mousemove --window "$window" $((RANDOM % 1280)) $((RANDOM % 720)) click 1 2>/dev/null || true
            else
                xdotool key --window "$window" Escape 2>/dev/null || true
            fi
        fi
        sleep 0.1
    done
}

# The first start makes the member.
cut=0
start "$1"
for _ in $(seq 300); do
    [ -f "$world" ] && [ -n "$(session 2>/dev/null)" ] && break
    play 1
done
member=$(query "SELECT id FROM documents WHERE kind = 'member'")
[ -n "$member" ] || fail "no member after the first start"

# Logged in again: the member has a new session, and no other member was made.
await_login() {
    local last=$1
    local now
    for _ in $(seq 300); do
        # A read that fails tells nothing, and must not pass for a new session.
        now=$(session 2>/dev/null) && [ -n "$now" ] && [ "$now" != "$last" ] && break
        play 1
    done
    [ "$(session)" != "$last" ] || fail "the game did not log in again"
    [ "$(query "SELECT group_concat(id) FROM documents WHERE kind = 'member'")" = "$member" ] ||
        fail "the game came back as another member"
}

for cut in $(seq "$cuts"); do
    # Half of the cuts fall while the game starts, the others while it is played.
    if ((RANDOM % 2)); then
        play $((RANDOM % 40))
    else
        play $((RANDOM % 15))
    fi
    # Frozen first, so that what is read is all that the power cut leaves behind.
    kill -STOP $game
    before=$(committed)
    kill -9 $game
    wait $game 2>/dev/null || true
    game=

    [ "$(query 'PRAGMA integrity_check')" = ok ] || fail "the world is damaged"
    [ "$(committed)" = "$before" ] || fail "the world lost what it had committed"
    last=$(session)
    start "$1"
    if ((RANDOM % 2)); then
        await_login "$last"
    fi
done
await_login "$last"
echo "$cuts power cuts, and member $member kept all that was committed."
