#!/usr/bin/env bash
# Measures the whole game as it runs in a window, under a virtual display (Xvfb) of its own:
# the 144-tile turtle (board 3, game 1) on a 1280x800 window, dealt, left alone, then played.
#
#   scripts/measure-window.sh [--game PATH] [--probe PATH] [--seconds S] [--settle S] [--runs N]
#                             [--rounds N] [-- GAME OPTIONS...]
#
#   --game PATH   the program (default build/release/mahjong)
#   --probe PATH  the window prober (default build/release/tools/windowprobe)
#   --seconds S   how long the idle game is watched (default 10)
#   --settle S    how long the game runs before that, to deal the board and let it settle
#                 (default 30: the music fades out a frame at a time for 20 s after the deal)
#   --runs N      launches timed for the launch figure (default 5, after one untimed)
#   --rounds N    rounds of play for the play, zoom and latency figures (default 5)
#   GAME OPTIONS  passed to every run, for example `-- --renderer opengl`
#
# Prints:
#   launch  wall time from starting the program to the end of a run of one frame, which draws and
#           presents the first picture (--frames 1), as the median of the runs
#   idle    CPU time of the game and of the display server (every thread, from the kernel's
#           per-thread accounting in nanoseconds) per second of wall time while nobody touches it
#   play    CPU time of both per picture presented while the prober plays: it selects a free tile,
#           deselects it, selects it again, matches it with its twin, and presses Undo
#   zoom    the same while the board zooms out and in (the zoom button, once a round, after the
#           first zoom and its dialog)
#   latency from the input event the display server gets (the prober's click through XTEST) to the
#           present into the window (the DAMAGE extension) that shows its effect where it was
#           clicked: median and worst of the rounds, for each kind of press
#   memory  the game's resident memory at the end of the idle time, its peak, and its threads
# It needs Xvfb (Debian package xvfb) and, for play, zoom and latency, the prober (built where
# libxtst-dev and libxdamage-dev are): as root it installs Xvfb, otherwise it says how.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=$root/build/release/mahjong
probe=$root/build/release/tools/windowprobe
rounds=5
seconds=10
settle=30
runs=5
while [ $# -gt 0 ]; do
  case $1 in
    --game) game=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --probe) probe=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --) shift; break ;;
    -h | --help) sed -n '2,31p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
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
game_command=("$game" --scene GameScene --board 3 --game 1 --window 1280x800 --data-dir "$work/data" --log "$work/game.log" "${extra[@]}")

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


# Play: the prober clicks as a player would and watches the presents. On game 1 of the turtle at
# 1280x800 the two-dot tiles at the bottom-left and at the left of the second row are free twins.
play=""
if [ -x "$probe" ]; then
  {
    echo "click 640 486 dismiss"  # the first game's help ("Tap to go on")
    echo "wait 1"
    echo "mark free 255 717"  # the tile as it looks when not selected
    echo "begin"
    for _ in $(seq "$rounds"); do
      echo "click 255 717 select"
      echo "click 255 717 deselect free"  # told from the selected tile's pulse by its look
      echo "click 255 717 select"
      echo "click 382 237 match"
      echo "wait 1"
      echo "click 796 37 button"  # Undo (Redo is the next button)
      echo "wait 1"
    done
    echo "end play"
    echo "click 1228 748 zoom-first"  # the first zoom explains itself in a dialog
    echo "wait 1.5"
    echo "click 640 481 zoom-ok"
    echo "wait 1"
    echo "begin"
    for _ in $(seq "$rounds"); do
      echo "click 1228 748 zoom"  # out, in, out...
      echo "wait 1.5"
    done
    echo "end zoom"
  } >"$work/actions"
  "$probe" --title "Mahjong Solitaire" --cpu "$pid" --cpu "$xvfb" <"$work/actions" >"$work/probe" 2>"$work/probe.log" ||
    { echo "measure-window: the prober failed:" >&2; cat "$work/probe.log" >&2; }
  play=$(awk '
    function median(list,   n, v, i, j, t) {
      n = split(list, v, " ")
      for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
      return n == 0 ? "-" : (n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2)
    }
    function worst(list,   n, v, i, m) { n = split(list, v, " "); m = 0; for (i = 1; i <= n; ++i) if (v[i] + 0 > m) m = v[i] + 0; return m }
    $1 == "frames" { printf "%-7s %.2f ms of CPU per picture: %d pictures, %.0f ms of CPU in %.1f s\n", $2, $3 ? $4 / $3 : 0, $3, $4, $5 / 1000 }
    $1 == "latency" && $2 != "dismiss" && $2 !~ /^zoom/ {
      if (!($2 in seen)) { seen[$2] = 1; order[++kinds] = $2 }
      if ($3 == "none") missed[$2]++; else times[$2] = times[$2] " " $3
    }
    END {
      line = "latency"
      for (k = 1; k <= kinds; ++k) {
        name = order[k]
        line = line sprintf(" %s %.1f ms (worst %.1f%s)", name, median(times[name]), worst(times[name]), missed[name] ? ", " missed[name] " not shown" : "")
        if (k < kinds) line = line ","
      }
      if (kinds) print line
    }' "$work/probe")
else
  play="play    not measured: no prober at $probe (it is built where libxtst-dev and libxdamage-dev are)"
fi

awk -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v w=$((w1 - w0)) -v launch="$launch" -v range="$range" -v runs="$runs" \
  -v rss="$rss" -v peak="$peak" -v threads="$threads" -v renderer="$renderer" 'BEGIN {
  s = w / 1e9
  printf "%s\n", renderer
  printf "launch  %s s to the first picture and quit (median of %d runs, %s)\n", launch, runs, range
  printf "idle    %.2f ms of CPU per second: game %.2f, display server %.2f (over %.1f s)\n", (g + x) / 1e6 / s, g / 1e6 / s, x / 1e6 / s, s
  printf "memory  %.1f MB resident (peak %.1f MB), %d threads\n", rss / 1024, peak / 1024, threads
}'
[ -n "$play" ] && printf '%s\n' "$play"
