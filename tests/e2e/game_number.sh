#!/usr/bin/env bash
# --game N with --board deals the same faces on two runs, whatever the run's own seed, and another
# number another deal; the layout tool deals the same game from the number alone.
set -euo pipefail
game="$1"
tool="$2"
boards="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faces() {  # the dealt position of a run, as the game keeps it: board, game number, seed, folder
  "$game" --headless --scene GameScene --board "$1" --game "$2" --seed "$3" --seconds 6 --data-dir "$work/$4" \
    --log "$work/$4.log" > /dev/null 2>&1
  sqlite3 "$work/$4/progress.sqlite" "SELECT value FROM entries WHERE key = 'savedGame.position'"
}
a=$(faces 3 777 1 a)
b=$(faces 3 777 2 b)
c=$(faces 3 778 1 c)
test -n "$a"
test "$a" = "$b"
test "$a" != "$c"
grep -q "Board initialize game 777" "$work/a.log"
# The tool's deal of game 777 gives every tile the face the game gave it (the states' face index
# into the game's face list, in the layout's order). A built-in board's file names its number, so
# board 1 (which deals gently) needs no --board either.
same_faces() {  # a saved position, the tool's deal JSON
  local list states expected="" actual index
  list=$(echo "$1" | sed 's/.* faces=\([^ ]*\) states=.*/\1/')
  states=$(echo "$1" | sed 's/.* states=//')
  for s in $states; do
    index=$(echo "$s" | cut -d. -f2)
    expected+="$(echo "$list" | cut -d, -f$((index + 1))) "
  done
  actual=$(grep -o '"value":"[^"]*"' "$2" | sed 's/"value":"\(.*\)"/\1/' | tr '\n' ' ')
  test "$expected" = "$actual"
}
"$tool" deal "$boards/03-turtle.xml" --game 777 > "$work/deal.json"
same_faces "$a" "$work/deal.json"
first=$(faces 1 777 1 first)
test -n "$first"
"$tool" deal "$boards"/01-*.xml --game 777 > "$work/deal1.json"
same_faces "$first" "$work/deal1.json"
# The tool refuses game 0, as the game does.
set +e
out=$("$tool" deal "$boards/03-turtle.xml" --game 0 2>/dev/null); code=$?
set -e
test "$code" -eq 2
echo "$out" | grep -q 'needs a game number from 1 to 999999999'
