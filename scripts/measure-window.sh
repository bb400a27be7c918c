#!/usr/bin/env bash
# Measures the whole game as it runs in a window, under a virtual display (Xvfb) of its own:
# the 144-tile turtle (board 3) on a 1280x800 window, dealt and then left alone.
#
#   scripts/measure-window.sh [--game PATH] [--seconds S] [--settle S] [--runs N] [-- GAME OPTIONS...]
#
#   --game PATH   the program (default build/release/mahjong)
#   --seconds S   how long the idle game is watched (default 10)
#   --settle S    how long the game runs before that, to deal the board and let it settle
#                 (default 30: the music fades out a frame at a time for 20 s after the deal)
#   --runs N      launches timed for the launch figure (default 5, after one untimed)
#   GAME OPTIONS  passed to every run, for example `-- --renderer opengl`
#
# Prints three figures:
#   launch  wall time from starting the program to the end of a run of one frame, which draws and
#           presents the first picture (--frames 1), as the median of the runs
#   idle    CPU time of the game and of the display server (every thread, from the kernel's
#           per-thread accounting in nanoseconds) per second of wall time while nobody touches it
#   memory  the game's resident memory at the end of the idle time, its peak, and its threads
# It needs Xvfb (Debian package xvfb): as root it installs it, otherwise it says how.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=$root/build/release/mahjong
seconds=10
settle=30
runs=5
while [ $# -gt 0 ]; do
  case $1 in
    --game) game=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --) shift; break ;;
    -h | --help) sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "measure-window: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done
extra=("$@")
[ -x "$game" ] || { echo "measure-window: no program at $game (build it: cmake --preset release && cmake --build build/release)" >&2; exit 2; }
command -v Xvfb >/dev/null || "$root/scripts/install-deps.sh" xvfb

work=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to the given descriptor.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "measure-window: Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")

# Nanoseconds of CPU that every thread of a process has used so far.
cpu_ns() {
  local total=0 t
  for t in /proc/"$1"/task/*/schedstat; do
    read -r ns _ <"$t" 2>/dev/null && total=$((total + ns))
  done
  echo "$total"
}
now_ns() { date +%s%N; }
game_command=("$game" --scene GameScene --board 3 --window 1280x800 --data-dir "$work/data" --log "$work/game.log" "${extra[@]}")

# Launch: one untimed run fills the disk cache, then the timed ones.
times=()
for i in $(seq 0 "$runs"); do
  start=$(now_ns)
  "${game_command[@]}" --frames 1 >/dev/null 2>&1
  end=$(now_ns)
  [ "$i" -gt 0 ] && times+=($(((end - start) / 1000)))
done
launch=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.3f", m / 1e6 }')
range=$(printf '%s\n' "${times[@]}" | sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.3f to %.3f", lo / 1e6, hi / 1e6 }')

# Idle: the game plays on its own display; nobody touches it.
"${game_command[@]}" >/dev/null 2>&1 &
pid=$!
sleep "$settle"
kill -0 "$pid" 2>/dev/null || { echo "measure-window: the game ended early; its log:" >&2; tail -20 "$work/game.log" >&2; exit 1; }
g0=$(cpu_ns "$pid")
x0=$(cpu_ns "$xvfb")
w0=$(now_ns)
sleep "$seconds"
g1=$(cpu_ns "$pid")
x1=$(cpu_ns "$xvfb")
w1=$(now_ns)
rss=$(awk '/^VmRSS/ { print $2 }' /proc/"$pid"/status)
peak=$(awk '/^VmHWM/ { print $2 }' /proc/"$pid"/status)
threads=$(awk '/^Threads/ { print $2 }' /proc/"$pid"/status)
renderer=$(grep -m1 -E '^(SdlBackend|Renderer):.*renderer' "$work/game.log" || true)

awk -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v w=$((w1 - w0)) -v launch="$launch" -v range="$range" -v runs="$runs" \
  -v rss="$rss" -v peak="$peak" -v threads="$threads" -v renderer="$renderer" 'BEGIN {
  s = w / 1e9
  printf "%s\n", renderer
  printf "launch  %s s to the first picture and quit (median of %d runs, %s)\n", launch, runs, range
  printf "idle    %.2f ms of CPU per second: game %.2f, display server %.2f (over %.1f s)\n", (g + x) / 1e6 / s, g / 1e6 / s, x / 1e6 / s, s
  printf "memory  %.1f MB resident (peak %.1f MB), %d threads\n", rss / 1024, peak / 1024, threads
}'
