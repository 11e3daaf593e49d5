#!/usr/bin/env bash
# The memory of the real program over a long session, built-in server included, under Xvfb with Mesa's software GL:
# program-memory.sh FOOTBALL-CLUB [MINUTES]. A new club is named and its season started; then round after round the
# player visits the home page, the city, the tactics, the training, the auctions, the bank and the league, scrolls the
# table, and plays a whole match, a friendly and a league fixture by turns. It prints the resident size at every
# minute and, at the end, the peak. The clicks are at fixed points of a 1280x720 window.
set -euo pipefail

program=$1
minutes=${2:-60}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run --auto-servernum "--server-args=-screen 0 1280x720x24" "$0" "$@"
fi
data=$(mktemp -d)

SDL_AUDIODRIVER=dummy "$program" --data-dir "$data/game" --skip-tutorial >"$data/log" 2>&1 &
game=$!
trap 'kill $game 2>/dev/null || true; wait $game || true; rm -rf "$data"' EXIT

megabytes() { awk -v field="$1:" '$1 == field { print int($2 / 1024) }' /proc/$game/status; }
tap() {
    xdotool mousemove "$1" "$2" click 1
    sleep "${3:-2}"
}
menu() { tap 40 "$1" "${2:-2}"; }

sleep 10
# The home page's call to start the season asks for the club's name first.
tap 680 340 3
xdotool type "Long Session"
tap 640 346 4
# The manager's first advice in the city holds every other tap until it is taken.
menu 110 5
tap 240 122 3
xdotool key Escape
sleep 1

echo "minute,resident_MB,peak_MB"
for minute in $(seq 0 "$minutes"); do
    echo "$minute,$(megabytes VmRSS),$(megabytes VmHWM)"
    ((minute == minutes)) || sleep 60
done &
sampler=$!
trap 'kill $sampler $game 2>/dev/null || true; wait $game || true; rm -rf "$data"' EXIT

start=$SECONDS
round=0
while ((SECONDS - start < minutes * 60)); do
    kill -0 $game
    round=$((round + 1))
    for entry in 40 110 183 256 330 695 403; do
        menu $entry 3
    done
    for direction in 5 5 5 5 5 4 4 4 4 4; do
        xdotool mousemove 820 600 click $direction
        sleep 0.2
    done
    if ((round % 2 == 0)); then
        tap 822 276 5 # the next fixture
    else
        tap 600 $((round % 4 == 1 ? 606 : 668)) # another club of the table, then its friendly
        tap 246 627 5
    fi
    tap 640 200 1 # kicks off a fixture, which the player steers
    for _ in $(seq 60); do
        xdotool key space sleep 1 key Right sleep 1 key Up sleep 1
    done
    tap 640 580 3 # the result's continue
    xdotool key Escape
    sleep 1
done
wait $sampler
echo "peak: $(megabytes VmHWM) MB after $minutes minutes and $round matches"
