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
faces() {  # the dealt position of a run, as the game keeps it (further arguments go to the game)
  local number="$1" seed="$2" name="$3"
  shift 3
  "$game" --headless --scene GameScene --board 3 --game "$number" --seed "$seed" --seconds 6 --data-dir "$work/$name" \
    --log "$work/$name.log" "$@" > /dev/null 2>&1
  sqlite3 "$work/$name/progress.sqlite" "SELECT value FROM entries WHERE key = 'savedGame.position'"
}
a=$(faces 777 1 a)
b=$(faces 777 2 b)
c=$(faces 778 1 c)
test -n "$a"
test "$a" = "$b"
test "$a" != "$c"
grep -q "Board initialize game 777" "$work/a.log"
# The tool's deal gives every tile the face the game gave it (the states' face index into the
# game's face list, in the layout's order).
same_as_tool() {  # position, then the tool's deal arguments
  local position="$1"
  shift
  "$tool" deal "$boards/03-turtle.xml" "$@" > "$work/deal.json"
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
same_as_tool "$a" --game 777
h=$(faces 777 1 h --difficulty hard)
h2=$(faces 777 2 h2 --difficulty hard)
test -n "$h"
test "$h" = "$h2"
test "$h" != "$a"
same_as_tool "$h" --game 777 --difficulty hard
