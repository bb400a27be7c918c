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
