#!/usr/bin/env bash
# A game killed in the middle (kill -9, no quit, no flush at the end) is carried on from the title's
# "Continue" in exactly the position of its last move: the save file holds every move, and the
# carried-on board names the same game and step count. A saved game damaged afterwards (a count
# of steps no game can have, a clock near the largest int, a step the file does not hold) is
# dropped with its reason and nothing else of the save is touched.
set -euo pipefail
game="$1"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
data="$work/data"
# The demo plays on its own (long enough that it cannot win before it is killed).
"$game" --headless --scene GameScene --board 3 --game 4711 --autoplay --data-dir "$data" --seconds 80000 \
  --log "$work/first.log" > /dev/null 2>&1 &
pid=$!
value() { sqlite3 -cmd ".timeout 2000" "$data/progress.sqlite" "SELECT value FROM entries WHERE key = '$1'" 2>/dev/null || true; }
for _ in $(seq 600); do
  done_steps=$(value savedGame.done)
  [ -n "$done_steps" ] && [ "$done_steps" -ge 6 ] && break
  sleep 0.05
done
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=""
done_steps=$(value savedGame.done)
test "$done_steps" -ge 6
test "$(value savedGame.game)" = 4711
test "$(sqlite3 "$data/progress.sqlite" 'PRAGMA integrity_check')" = ok
position=$(value savedGame.position)

# The title offers "Continue" beside "Play" (1280 x 800: at 780, 516); a tap carries the game on.
# The ads question was answered before (it would stand in front of the title on a first visit).
sqlite3 "$data/progress.sqlite" "INSERT OR REPLACE INTO entries (key, type, value) VALUES ('GDPR_npa', 3, 'npa')"
printf '2.0 tap 780 516\n' > "$work/continue.txt"
"$game" --headless --scene TitleScene --data-dir "$data" --seconds 10 --input-script "$work/continue.txt" \
  --log "$work/second.log" > /dev/null 2>&1
grep -q "Carrying on game 4711 of board 3 after $done_steps steps" "$work/second.log"
if grep -q "does not fit board" "$work/second.log"; then exit 1; fi  # (a "!" line would not stop the script)
# Nothing was played in the second run: the position is the one the kill left.
test "$(value savedGame.position)" = "$position"

# A damaged saved game is dropped at "Continue" with its reason (quickly, without running out of
# memory), and nothing else of the save is touched; the board starts fresh.
sqlite3 "$data/progress.sqlite" "INSERT OR REPLACE INTO entries (key, type, value) VALUES ('level3wins', 1, 4), ('level3bestTime', 1, 123456)"
progress() { sqlite3 "$1/progress.sqlite" "SELECT key, value FROM entries WHERE key LIKE 'level%' ORDER BY key"; }
before=$(progress "$data")
while IFS='|' read -r sql reason; do
  rm -rf "$work/damaged"
  cp -r "$data" "$work/damaged"
  sqlite3 "$work/damaged/progress.sqlite" "$sql"
  timeout 120 "$game" --headless --scene TitleScene --data-dir "$work/damaged" --seconds 10 \
    --input-script "$work/continue.txt" --log "$work/damaged.log" > /dev/null 2>&1
  grep "does not fit board 3 any more" "$work/damaged.log" | grep -qF "$reason"
  if grep -q "Carrying on game" "$work/damaged.log"; then exit 1; fi
  test "$(progress "$work/damaged")" = "$before"
  test "$(sqlite3 "$work/damaged/progress.sqlite" "SELECT value FROM entries WHERE key = 'savedGame.steps'")" = 0
done <<'CASES'
UPDATE entries SET value = 2147483647 WHERE key = 'savedGame.steps'|more steps than a game of this board can have
UPDATE entries SET value = 2147483000 WHERE key = 'savedGame.clock'|its clock 2147483000 ms is out of range
UPDATE entries SET value = value + 1 WHERE key = 'savedGame.steps'|a step of an unknown kind
CASES
