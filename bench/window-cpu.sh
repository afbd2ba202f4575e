#!/bin/sh
# CPU the real desktop game uses in a window without a GPU: an X server of its own (Xvfb,
# drawn by the CPU like any machine without a graphics card), the game started on a fresh data
# folder, then the share of one core it uses while idle on the home menu and, with xdotool,
# while a race is played (the car dragged round and round).
#
# CPU time comes from /proc/<pid>/stat (user + system, all threads) over an interval. The
# frame rate comes from two timed runs of a fixed number of frames.
#
#   bench/window-cpu.sh [path/to/game] [seconds per figure]
#
# The race figure needs the way there: VELLUM_RACE_CLICKS="x,y x,y ..." window points clicked
# in turn from the home menu, and VELLUM_RACE_CAR="x,y" where the car then stands.
#
# Goals: idle home menu < 0.3 core, race < 1 core, at 60 frames a second.
set -eu

game=${1:-build-rel/bin/game}
seconds=${2:-10}
[ -x "$game" ] || { echo "no game at $game (build the vellum_game_desktop target)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is needed (package xvfb)" >&2; exit 2; }

work=$(mktemp -d)
display=:$(( 70 + $$ % 200 ))
xvfb=
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy

# CPU ticks (user + system) of a process.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Share of one core the process uses over the interval.
cores() {
    before=$(ticks "$1")
    sleep "$seconds"
    after=$(ticks "$1")
    awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.2f", t / hz / s }'
}

# The first start makes the database and shows the lessons; a later start opens on home.
"$game" --data-dir "$work/data" --frames 300 >/dev/null 2>&1 || true

# Seconds a later start takes to run the given number of frames.
timed() {
    started=$(date +%s.%N)
    "$game" --data-dir "$work/data" --frames "$1" >/dev/null 2>&1 || true
    ended=$(date +%s.%N)
    awk -v a="$started" -v b="$ended" 'BEGIN { print b - a }'
}
# Two runs of different lengths: the start-up they share drops out of the difference.
short=$(timed 300)
long=$(timed 900)
awk -v s="$short" -v l="$long" 'BEGIN { printf "frame rate: %.1f frames a second (goal 60)\n", 600 / (l - s) }'

"$game" --data-dir "$work/data" >"$work/game.log" 2>&1 &
pid=$!
sleep 5 # the loading scene's wait, then home
idle=$(cores "$pid")
echo "idle home menu: $idle core (goal < 0.3)"

if command -v xdotool >/dev/null && [ -n "${VELLUM_RACE_CLICKS:-}" ] && [ -n "${VELLUM_RACE_CAR:-}" ]; then
    window=$(xdotool search --sync --name . | head -n 1)
    for point in $VELLUM_RACE_CLICKS; do
        xdotool mousemove --window "$window" "${point%,*}" "${point#*,}" click 1
        sleep 2.5
    done
    # The finger goes down on the car and then round a circle beside it.
    cx=${VELLUM_RACE_CAR%,*}
    cy=${VELLUM_RACE_CAR#*,}
    xdotool mousemove --window "$window" "$cx" "$cy" mousedown 1
    (
        angle=0
        while :; do
            set -- $(awk -v a="$angle" -v x="$cx" -v y="$cy" 'BEGIN { px = x - 70 + 70 * cos(a); py = y + 70 * sin(a); printf "%d %d", px < 0 ? 0 : px, py < 0 ? 0 : py }')
            xdotool mousemove --window "$window" "$1" "$2"
            angle=$(awk -v a="$angle" 'BEGIN { print a + 0.1 }')
            sleep 0.05
        done
    ) &
    mover=$!
    race=$(cores "$pid")
    kill "$mover" 2>/dev/null || true
    echo "race: $race core (goal < 1)"
fi
