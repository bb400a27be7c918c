#!/usr/bin/env bash
# --game N with --board deals the same faces on two runs, whatever the run's own seed, and another
# number another deal; the layout tool deals the same game from the number alone.
set -euo pipefail
game="$1"
tool="$2"
boards="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faces() {  # the dealt position of a run, as the game keeps it
  "$game" --headless --scene GameScene --board 3 --game "$1" --seed "$2" --seconds 6 --data-dir "$work/$3" \
    --log "$work/$3.log" > /dev/null 2>&1
  sqlite3 "$work/$3/progress.sqlite" "SELECT value FROM entries WHERE key = 'savedGame.position'"
}
a=$(faces 777 1 a)
b=$(faces 777 2 b)
c=$(faces 778 1 c)
test -n "$a"
test "$a" = "$b"
test "$a" != "$c"
grep -q "Board initialize game 777" "$work/a.log"
# The tool's deal of game 777 gives every tile the face the game gave it (the states' face index
# into the game's face list, in the layout's order).
"$tool" deal "$boards/03-turtle.xml" --game 777 > "$work/deal.json"
list=$(echo "$a" | sed 's/.* faces=\([^ ]*\) states=.*/\1/')
states=$(echo "$a" | sed 's/.* states=//')
expected=""
for s in $states; do
  index=$(echo "$s" | cut -d. -f2)
  expected+="$(echo "$list" | cut -d, -f$((index + 1))) "
done
actual=$(grep -o '"value":"[^"]*"' "$work/deal.json" | sed 's/"value":"\(.*\)"/\1/' | tr '\n' ' ')
test "$expected" = "$actual"
