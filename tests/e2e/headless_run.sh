#!/usr/bin/env bash
# A minute of headless play quits cleanly and leaves its log and store behind.
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless --seconds 60 --seed 7 --data-dir "$work/data" --log "$work/run.log"
grep -q "mahjong: quit after 3600 frames" "$work/run.log"
test -f "$work/data/progress.sqlite"
# Mistakes on the command line are refused with a message and exit code 2.
set +e
"$game" --window 12x >/dev/null 2>"$work/err"; code=$?
set -e
test "$code" -eq 2
grep -q -- "--window needs a size like 1280x800" "$work/err"
