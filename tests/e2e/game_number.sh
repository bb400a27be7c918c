#!/usr/bin/env bash
# --game N with --board deals the same faces on two runs, whatever the run's own seed, and another
# number another deal; the layout tool deals the same game from the number alone; and so for the
# number's Hard deal (--difficulty), which is another deal than its Standard one.
set -euo pipefail
game="$1"
tool="$2"
boards="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faces() {  # the dealt position of a run, as the game keeps it: board, game number, seed, folder (further arguments go to the game)
  local board="$1" number="$2" seed="$3" name="$4"
  shift 4
  "$game" --headless --scene GameScene --board "$board" --game "$number" --seed "$seed" --seconds 6 \
    --data-dir "$work/$name" --log "$work/$name.log" "$@" > /dev/null 2>&1
  sqlite3 "$work/$name/progress.sqlite" "SELECT value FROM entries WHERE key = 'savedGame.position'"
}
a=$(faces 3 777 1 a)
b=$(faces 3 777 2 b)
c=$(faces 3 778 1 c)
test -n "$a"
test "$a" = "$b"
test "$a" != "$c"
grep -q "Board initialize game 777" "$work/a.log"
# The tool's deal gives every tile the face the game gave it (the states' face index into the
# game's face list, in the layout's order). A built-in board's file names its number, so board 1
# (which deals gently) needs no --board either.
same_as_tool() {  # a saved position, the layout file, then the tool's deal arguments
  local position="$1" file="$2"
  shift 2
  "$tool" deal "$file" "$@" > "$work/deal.json"
  local list states expected="" actual index
  list=$(echo "$position" | sed 's/.* faces=\([^ ]*\) states=.*/\1/')
  states=$(echo "$position" | sed 's/.* states=//')
  for s in $states; do
    index=$(echo "$s" | cut -d. -f2)
    expected+="$(echo "$list" | cut -d, -f$((index + 1))) "
  done
  actual=$(grep -o '"value":"[^"]*"' "$work/deal.json" | sed 's/"value":"\(.*\)"/\1/' | tr '\n' ' ')
  test "$expected" = "$actual"
}
same_as_tool "$a" "$boards/03-turtle.xml" --game 777
first=$(faces 1 777 1 first)
test -n "$first"
same_as_tool "$first" "$(echo "$boards"/01-*.xml)" --game 777
# The tool refuses game 0, as the game does.
set +e
out=$("$tool" deal "$boards/03-turtle.xml" --game 0 2>/dev/null); code=$?
set -e
test "$code" -eq 2
echo "$out" | grep -q 'needs a game number from 1 to 999999999'
# The number's Hard deal is the same on two runs, another than its Standard one, and the tool's.
h=$(faces 3 777 1 h --difficulty hard)
h2=$(faces 3 777 2 h2 --difficulty hard)
test -n "$h"
test "$h" = "$h2"
test "$h" != "$a"
same_as_tool "$h" "$boards/03-turtle.xml" --game 777 --difficulty hard
