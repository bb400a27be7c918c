#!/usr/bin/env bash
# Two copies of the game on one data folder: the second says the game is already running and
# exits with status 3 without touching the folder (the first's log and save stay as they are);
# once the first is killed, the folder is free again and its save opens intact.
set -euo pipefail
game="$1"
work=$(mktemp -d)
first=
trap '[ -n "$first" ] && kill -9 "$first" 2>/dev/null; rm -rf "$work"' EXIT
data="$work/data"
"$game" --headless --scene GameScene --board 3 --autoplay --seed 11 --data-dir "$data" --seconds 80000 \
  --log "$work/first.log" 2>/dev/null &
first=$!
value() { sqlite3 -cmd ".timeout 2000" "$data/progress.sqlite" "SELECT value FROM entries WHERE key = '$1' AND type = 1" 2>/dev/null; }
# The win is in the log a moment before it is in the file.
for _ in $(seq 600); do
  [ "$(value level3wins)" = 1 ] && break
  sleep 0.1
done
grep -q "won level 3" "$work/first.log"
test "$(value level3wins)" = 1
lines=$(wc -l <"$work/first.log")

status=0
"$game" --headless --scene GameScene --board 3 --autoplay --seed 11 --data-dir "$data" --seconds 600 \
  2>"$work/second.err" || status=$?
test "$status" = 3
grep -q "is already running with the data folder $data (process $first); this copy exits" "$work/second.err"
kill -0 "$first"  # the first plays on
head -1 "$work/first.log" | grep -q "^mahjong: data in $data"  # its log was not truncated
test "$(wc -l <"$work/first.log")" -ge "$lines"
grep -q "won level 3" "$work/first.log"

kill -9 "$first"
wait "$first" 2>/dev/null || true
first=
"$game" --headless --frames 5 --data-dir "$data" --log "$work/third.log" 2>/dev/null
test "$(sqlite3 "$data/progress.sqlite" 'PRAGMA integrity_check')" = ok
test "$(value level3wins)" -ge 1
! grep -q "KeyValueStore" "$work/third.log"
