#!/usr/bin/env bash
# A minute of headless play quits cleanly and leaves its log and store behind.
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless --seconds 60 --seed 7 --data-dir "$work/data" --log "$work/run.log"
# The game scene sets its own frame rates (100 while dealing, 25 in play), so the frame count
# depends on the board; the minute of simulated time does not.
grep -Eq "mahjong: quit after [0-9]+ frames, (59\.9[0-9]*|60) s" "$work/run.log"
test -f "$work/data/progress.sqlite"
# Mistakes on the command line are refused with a message and exit code 2.
set +e
"$game" --window 12x >/dev/null 2>"$work/err"; code=$?
set -e
test "$code" -eq 2
grep -q -- "--window needs a size like 1280x800" "$work/err"
# The console stays quiet: a normal run prints nothing, while the log file has the whole story;
# --verbose brings the log to the console.
"$game" --headless --seconds 3 --scene GameScene --board 1 --data-dir "$work/quiet" --log "$work/quiet.log" \
  >"$work/out" 2>"$work/err"
test ! -s "$work/out"
if [ -s "$work/err" ]; then echo "a normal run printed on the console:" >&2; head -5 "$work/err" >&2; exit 1; fi
grep -q "mahjong: quit after" "$work/quiet.log"
"$game" --headless --seconds 1 --verbose --data-dir "$work/quiet" --log "$work/verbose.log" 2>"$work/err" >/dev/null
grep -q "mahjong: quit after" "$work/err"
# --help and a wrong scene name list the scenes.
"$game" --help >"$work/out"
grep -q "^Scenes: .*GameScene" "$work/out"
set +e
"$game" --headless --scene Nowhere --data-dir "$work/quiet" 2>"$work/err"; code=$?
set -e
test "$code" -eq 2
grep -q "there is no scene named 'Nowhere'; the scenes are .*GameScene" "$work/err"
# A screenshot that cannot be saved fails the run, with a message.
set +e
"$game" --headless --seconds 1 --data-dir "$work/quiet" --screenshot "$work/no/such/folder/s.png" 2>"$work/err"; code=$?
set -e
test "$code" -eq 2
grep -q "there is no folder" "$work/err"
set +e
"$game" --headless --seconds 1 --data-dir "$work/quiet" --screenshot-at 5 "$work/late.png" 2>"$work/err"; code=$?
set -e
test "$code" -eq 1
grep -q "could not be saved" "$work/err"
test ! -e "$work/late.png"
# An empty data folder name is refused rather than taken as the player's real profile.
set +e
"$game" --headless --seconds 1 --data-dir "" 2>"$work/err"; code=$?
set -e
test "$code" -eq 2
grep -q -- "--data-dir needs a folder, not an empty name" "$work/err"
