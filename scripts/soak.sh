#!/usr/bin/env bash
# Soak test of the save: many autoplayed games in parallel under the sanitizers, some killed
# (SIGKILL) at random moments, and the save checked after every game.
#
#   scripts/soak.sh [--minutes M] [--games N] [--jobs J] [--kill-percent P] [--continue-percent C]
#                   [--boards "1 2 3"] [--game PATH]
#
# Defaults: 10 minutes or 200 games, whichever comes first; 4 games at a time (the machine is
# shared); a third of the games killed; boards 1 to 3 (small, so that each worker wins each board
# many times and its counts and best times have a past to be checked against);
# build/debug/mahjong (address and undefined-behaviour sanitizers). Each worker keeps one data
# folder for all its games, so progress builds up the way a player's does. After each game the
# save must:
#   - open as this game's store (application id, `PRAGMA integrity_check` = ok, one row per key);
#   - never go backwards: no win count falls, no best time grows or disappears, no unlocked board
#     locks again;
#   - hold every win of a game that ran to its end, and its time when that was a record;
# and the game's log must hold no sanitizer report and no `KeyValueStore:` complaint (nothing moved
# aside, nothing unusable). A game that was not killed must exit with status 0.
#
# Saved games: when a worker's save holds a game in progress (a game killed in play leaves one),
# C% of its runs (default 30) are a "Continue" from the title instead of a game. Half of those
# carry the saved game on as it was left, which must be laid back ("Carrying on game ...", never
# "does not fit"); the other half first damage it in one of the ways below (a count of steps no
# game can have, a clock near the largest int, a face list of 200,000 values, a redo step that is
# not of the position, a lone matched tile, more steps done than kept, a position that is not one),
# which must be dropped with its reason in the log, within the run's time, with the rest of the
# save kept as the checks above say.
# Prints one line per failure and the figures at the end; exits 1 on any failure. Failed data
# folders and logs are kept under the printed work folder.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
game="$root/build/debug/mahjong"
minutes=10
games=200
jobs=4
killPercent=33
continuePercent=30
boardList="1 2 3"
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes) minutes=$2; shift 2 ;;
    --games) games=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --kill-percent) killPercent=$2; shift 2 ;;
    --continue-percent) continuePercent=$2; shift 2 ;;
    --boards) boardList=$2; shift 2 ;;
    --game) game=$2; shift 2 ;;
    *) echo "usage: $0 [--minutes M] [--games N] [--jobs J] [--kill-percent P] [--continue-percent C] [--boards LIST] [--game PATH]" >&2; exit 2 ;;
  esac
done
command -v sqlite3 >/dev/null || { echo "soak: needs the sqlite3 client (apt-get install sqlite3)" >&2; exit 2; }
[ -x "$game" ] || { echo "soak: no game at $game (build it first)" >&2; exit 2; }
read -r -a boards <<<"$boardList"
work=$(mktemp -d /tmp/mahjong-soak.XXXXXX)
deadline=$(($(date +%s) + minutes * 60))

# The per-board progress of a save, one "key value" line per key, sorted.
progress() {
  sqlite3 -separator ' ' "$1" "SELECT key, value FROM entries WHERE type = 1 AND key LIKE 'level%' ORDER BY key"
}

# The value of a key of a save (empty when absent).
value() {
  sqlite3 -cmd ".timeout 2000" "$1" "SELECT value FROM entries WHERE key = '$2'" 2>/dev/null
}

# Damages the game in progress of a save in the way numbered $2 (taken modulo the count); prints
# the part of the reason the game must give when it drops it.
hostile() {
  local db=$1 steps done
  steps=$(value "$db" savedGame.steps)
  done=$(value "$db" savedGame.done)
  set_int() { sqlite3 -cmd ".timeout 2000" "$db" "UPDATE entries SET value = $2 WHERE key = '$1'"; }
  local which=$(($2 % 8))
  # (a position with no tile in play, left by a kill before the win was written, has no tile to match alone)
  if [ "$which" = 5 ] && [ "$(sqlite3 "$db" "SELECT instr(value, '.6 ') FROM entries WHERE key = 'savedGame.position'")" = 0 ]; then
    which=7
  fi
  case $which in
    0) set_int savedGame.steps 2147483647; echo "more steps than a game of this board can have" ;;
    1) set_int savedGame.steps 100000000; echo "more steps than a game of this board can have" ;;
    2) set_int savedGame.clock 2147483000; echo "its clock 2147483000 ms is out of range" ;;
    3)
      { printf "UPDATE entries SET value = replace(value, ' states=', '"
        awk 'BEGIN { for (k = 0; k < 200000; ++k) printf ",x%d", k }'
        printf " states=') WHERE key = 'savedGame.position';\n"; } | sqlite3 -cmd ".timeout 2000" "$db"
      echo "the face list has" ;;
    4)
      if [ "${done:-0}" -ge 1 ]; then
        # Step 0 again as a step to redo: its tiles are not as it found them.
        sqlite3 -cmd ".timeout 2000" "$db" "INSERT OR REPLACE INTO entries (key, type, value)
          SELECT 'savedGame.step.$done', type, value FROM entries WHERE key = 'savedGame.step.0'"
        set_int savedGame.steps $((done + 1))
        echo "step $done (to redo)"
      else
        set_int savedGame.done $((${steps:-0} + 5)); echo "count of steps is damaged"
      fi ;;
    5)
      # The first tile in play turned into a matched one, alone.
      sqlite3 -cmd ".timeout 2000" "$db" "UPDATE entries SET value = substr(value, 1, instr(value, '.6 ') - 1) || '.1 ' ||
        substr(value, instr(value, '.6 ') + 3) WHERE key = 'savedGame.position'"
      echo "are matched: one is without its pair" ;;
    6) set_int savedGame.done $((${steps:-0} + 5)); echo "count of steps is damaged" ;;
    7) sqlite3 -cmd ".timeout 2000" "$db" "UPDATE entries SET value = 'mahjong-position 1 garbage' WHERE key = 'savedGame.position'"
      echo "not a saved position" ;;
  esac
}

# Checks a worker's save after one game; prints failures, returns 1 on any.
check() {
  local dir=$1 before=$2 after=$3 killed=$4 wonLevels=$5 log=$6 err=$7 status=$8 bad=0
  local db="$dir/progress.sqlite"
  fail() {
    echo "FAIL [$(basename "$dir") game $n] $*"
    bad=1
  }
  if [ "$killed" = 0 ] && [ "$status" != 0 ]; then fail "exit status $status"; fi
  if grep -q -e "ERROR: AddressSanitizer" -e "ERROR: LeakSanitizer" -e "runtime error:" "$err"; then
    fail "sanitizer report: $(grep -m1 -e ERROR: -e "runtime error:" "$err")"
  fi
  if grep -q "KeyValueStore:" "$log" 2>/dev/null; then fail "store complaint: $(grep -m1 KeyValueStore: "$log")"; fi
  if [ -e "$db" ]; then
    [ "$(sqlite3 "$db" 'PRAGMA application_id')" = 1296714582 ] || fail "not this game's store any more"
    [ "$(sqlite3 "$db" 'PRAGMA integrity_check')" = ok ] || fail "integrity check: $(sqlite3 "$db" 'PRAGMA integrity_check' | head -1)"
    [ "$(sqlite3 "$db" 'SELECT count(*) - count(DISTINCT key) FROM entries')" = 0 ] || fail "duplicate keys"
    progress "$db" >"$after" || fail "the save does not open"
  else
    : >"$after"
  fi
  ls "$dir" | grep -q unreadable && fail "a file was moved aside"
  # Nothing goes backwards.
  local key old new
  while read -r key old; do
    new=$(awk -v k="$key" '$1 == k { print $2 }' "$after")
    case "$key" in
      *wins | *isBeaten)
        if [ -z "$new" ] || [ "$new" -lt "$old" ]; then fail "$key went from $old to ${new:-absent}"; fi ;;
      *isUnlocked)
        if [ -z "$new" ] || [ "$new" -le 0 ]; then fail "$key went from $old to ${new:-absent}"; fi ;;
      *bestTime)
        if [ -z "$new" ] || [ "$new" -gt "$old" ]; then fail "$key went from $old to ${new:-absent}"; fi ;;
    esac
  done <"$before"
  # A game that ran to its end kept each of its wins. The autoplay goes on to the next board, so
  # one run can win several boards (and the same one twice): each win's time is the one logged
  # right after it.
  local level w0 w1 b0 b1 time expected count
  for level in $(tr ' ' '\n' <<<"$wonLevels" | sort -un); do
    count=$(tr ' ' '\n' <<<"$wonLevels" | grep -cx "$level")
    w0=$(awk -v k="level${level}wins" '$1 == k { print $2 }' "$before")
    w1=$(awk -v k="level${level}wins" '$1 == k { print $2 }' "$after")
    if [ "$killed" = 0 ] && [ "${w1:-0}" -ne $((${w0:-0} + count)) ]; then fail "won level $level $count time(s) but level${level}wins is ${w1:-absent} (was ${w0:-absent})"; fi
    if [ "$killed" = 1 ] && [ "${w1:-0}" -gt $((${w0:-0} + count)) ]; then fail "level${level}wins grew by more than the wins"; fi
    [ "$killed" = 0 ] || continue
    b0=$(awk -v k="level${level}bestTime" '$1 == k { print $2 }' "$before")
    b1=$(awk -v k="level${level}bestTime" '$1 == k { print $2 }' "$after")
    time=$(awk -v want="won level $level" '$0 == want { armed = 1; next }
      armed && match($0, /newTimeMiliseconds=[0-9]+/) { t = substr($0, RSTART + 19, RLENGTH - 19); if (best == "" || t + 0 < best + 0) best = t; armed = 0 }
      END { print best }' "$log")
    expected=$time
    if [ -n "$b0" ] && [ "$b0" -gt 0 ] && [ "$b0" -le "$time" ]; then expected=$b0; fi
    [ "$b1" = "$expected" ] || fail "level${level}bestTime is ${b1:-absent} after a game of $time ms (was ${b0:-absent})"
  done
  return $bad
}

worker() {
  local id=$1 dir="$work/w$1" n=0
  mkdir -p "$dir"
  : >"$dir/progress.txt"
  while :; do
    local slot
    slot=$(flock "$work/count.lock" sh -c 'n=$(cat "$0"); n=$((${n:-0} + 1)); echo "$n" >"$0"; echo "$n"' "$work/count")
    [ "$slot" -le "$games" ] && [ "$(date +%s)" -lt "$deadline" ] || break
    n=$((n + 1))
    local board=${boards[$((RANDOM % ${#boards[@]}))]} seed=$RANDOM killed=0 status=0 log="$dir/game$n.log" err="$dir/game$n.err"
    local db="$dir/progress.sqlite" reason="" mode=play
    if [ -e "$db" ] && [ -n "$(value "$db" savedGame.board)" ] && [ $((RANDOM % 100)) -lt "$continuePercent" ]; then
      mode=continue
      if [ $((RANDOM % 2)) = 1 ]; then
        mode=hostile
        reason=$(hostile "$db" $RANDOM)
      fi
    fi
    if [ "$mode" != play ]; then
      # "Continue" on the title (1280 x 800: at 780, 516), the consent question answered before.
      sqlite3 -cmd ".timeout 2000" "$db" "INSERT OR REPLACE INTO entries (key, type, value) VALUES ('GDPR_npa', 3, 'npa')"
      printf '2.0 tap 780 516\n' >"$dir/continue$n.txt"
      timeout -s KILL 180 "$game" --headless --scene TitleScene --data-dir "$dir" --seconds 8 --log "$log" \
        --input-script "$dir/continue$n.txt" 2>"$err"
      status=$?
      local bad=0
      if ! check "$dir" "$dir/progress.txt" "$dir/after.txt" 0 "" "$log" "$err" "$status"; then bad=1; fi
      if [ "$mode" = continue ] && { ! grep -q "Carrying on game" "$log" || grep -q "does not fit board" "$log"; }; then
        echo "FAIL [w$id game $n] the saved game was not carried on: $(grep -m1 -e "does not fit board" -e "Carrying on" "$log")"
        bad=1
      fi
      if [ "$mode" = hostile ] && ! grep "does not fit board" "$log" | grep -qF -- "$reason"; then
        echo "FAIL [w$id game $n] a damaged saved game was not dropped with \"$reason\": $(grep -m1 -e "does not fit board" -e "Carrying on" "$log")"
        bad=1
      fi
      if [ "$bad" = 0 ]; then
        mv "$dir/after.txt" "$dir/progress.txt"
        echo "ok 0 - $mode" >>"$work/results"
        rm -f "$log" "$err" "$dir/continue$n.txt"
      else
        echo "fail 0 - $mode" >>"$work/results"
        mv "$dir/after.txt" "$dir/progress.txt" 2>/dev/null
      fi
      continue
    fi
    # None, one or two presses of the hint button (+30 s each) make games of one board last
    # differently long, so that best times have slower and faster games to keep or take.
    local hints="$dir/hints$n.txt"
    head -n $((RANDOM % 3)) <<<$'9.25 tap 1148 40\n14.25 tap 1148 40' >"$hints"
    local args=(--headless --scene GameScene --board "$board" --autoplay --seed "$seed" --data-dir "$dir" --seconds 150
      --log "$log" --input-script "$hints")
    if [ $((RANDOM % 100)) -lt "$killPercent" ]; then
      # Killed at a random moment of its few seconds: in the deal, in play, at the win's flush, at quit.
      local delay
      delay=$(awk -v r=$RANDOM 'BEGIN { printf "%.2f", 0.2 + r / 32767 * 4.8 }')
      # (in a subshell whose standard error hides the shell's "Killed" notice)
      status=$( (
        timeout -s KILL "$delay" "$game" "${args[@]}" 2>"$err"
        echo $?
      ) 2>/dev/null)
      [ "$status" = 137 ] && killed=1
    else
      "$game" "${args[@]}" 2>"$err"
      status=$?
    fi
    local won
    won=$(grep -o "^won level [0-9]*" "$log" 2>/dev/null | awk '{ print $3 }' | tr '\n' ' ')
    if check "$dir" "$dir/progress.txt" "$dir/after.txt" "$killed" "$won" "$log" "$err" "$status"; then
      mv "$dir/after.txt" "$dir/progress.txt"
      echo "ok $killed $([ -n "$won" ] && echo 1 || echo -) play" >>"$work/results"
      rm -f "$log" "$err" "$hints"
    else
      echo "fail $killed - play" >>"$work/results"
      mv "$dir/after.txt" "$dir/progress.txt" 2>/dev/null
    fi
  done
}

echo "soak: $game, $jobs at a time, up to $games games or $minutes min, boards $boardList, $killPercent% killed," \
  "$continuePercent% of the runs with a saved game a Continue; work in $work"
start=$(date +%s)
: >"$work/results"
: >"$work/count"
for ((j = 1; j <= jobs; j++)); do worker "$j" & done
wait
elapsed=$(($(date +%s) - start))
total=$(wc -l <"$work/results")
failed=$(grep -c "^fail" "$work/results")
killed=$(awk '$2 == 1' "$work/results" | wc -l)
continued=$(awk '$4 == "continue"' "$work/results" | wc -l)
damaged=$(awk '$4 == "hostile"' "$work/results" | wc -l)
wins=$(awk '$1 == "ok" && $3 == 1' "$work/results" | wc -l)
recorded=$(cat "$work"/w*/progress.txt | awk '$1 ~ /wins$/ { s += $2 } END { print s + 0 }')
echo "soak: $total runs in ${elapsed}s ($killed killed at random moments, $wins wins seen in logs," \
  "$recorded wins held in the saves, $continued saved games carried on, $damaged damaged ones dropped), $failed failed"
if [ "$failed" = 0 ]; then
  rm -rf "$work"
  exit 0
fi
echo "soak: kept $work for the failures"
exit 1
