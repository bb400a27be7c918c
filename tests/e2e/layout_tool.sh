#!/usr/bin/env bash
# The layout tool: JSON answers for a good board, errors with their place for bad ones.
set -euo pipefail
tool="$1"
boards="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
turtle="$boards/03-turtle.xml"

# The classic turtle: 87, 36, 16, 4 and 1 tiles from the bottom up.
test "$("$tool" info "$turtle")" = '{"width":30,"height":16,"layers":5,"tiles":144,"tilesPerLayer":[87,36,16,4,1]}'
test "$("$tool" check "$turtle")" = '{"ok":true}'

# A deal names all 144 tiles once with a face, in 72 pairs, and replays from its seed.
"$tool" deal "$turtle" --seed 4 > "$work/a.json"
"$tool" deal "$turtle" --seed 4 > "$work/b.json"
"$tool" deal "$turtle" --seed 5 > "$work/c.json"
grep -q '^{"result":"dealt","failedAttempts":[0-9]*,"pairs":\[\[\[' "$work/a.json"
test "$(grep -o '"value":' "$work/a.json" | wc -l)" -eq 144
test "$(grep -o '\]\],\[\[' "$work/a.json" | wc -l)" -eq 71
cmp -s "$work/a.json" "$work/b.json"
! cmp -s "$work/a.json" "$work/c.json"

# The solver: a dealt turtle can be cleared, and the way it prints clears all 144 tiles; a saved
# position that is lost says so; a position of another board is refused with the reason.
"$tool" solve "$turtle" --game 4 > "$work/solve.json"
grep -q '^{"result":"clearable","tilesInPlay":144,' "$work/solve.json"
test "$(grep -o '\]\],\[\[' "$work/solve.json" | wc -l)" -eq 71
printf '<board><width>12</width><height>2</height><layer>101010101010+000000000000</layer></board>' > "$work/row.xml"
printf 'mahjong-position 1 tiles=6 faces=,a,b,c states=0.1.6 1.2.6 2.3.6 3.2.6 4.3.6 5.1.6\n' > "$work/lost.txt"
"$tool" solve "$work/row.xml" --position "$work/lost.txt" | grep -q '^{"result":"lost","tilesInPlay":6,'
printf 'mahjong-position 1 tiles=6 faces=,a,b,c states=0.1.6 1.2.6 2.3.6 3.3.6 4.2.6 5.1.6\n' > "$work/won.txt"
"$tool" solve "$work/row.xml" --position "$work/won.txt" | grep -q '^{"result":"clearable",.*"way":\[\[\[1,1,1\],\[1,1,11\]\]'
set +e
out=$("$tool" solve "$turtle" --position "$work/lost.txt"); code=$?
set -e
test "$code" -eq 1
echo "$out" | grep -q 'the position has 6 tiles and the board 144'

stats=$("$tool" stats "$turtle" --runs 20)
echo "$stats" | grep -q '^{"runs":20,"gaveUp":0,"meanFailedAttempts":[0-9.]*,"msPerDeal":[0-9.]*}$'

# Two tiles sharing a cell: the message, the layer, row and column, exit 1; and what `check`
# refuses, `info` and `deal` refuse with the same words (the game too: the board tests).
printf '<board><width>4</width><height>2</height><layer>1100+0000</layer></board>' > "$work/bad.xml"
expected='{"error":"Invalid tile on the E direction of the tile at row 1, column 1 of layer 1","layer":1,"row":1,"column":1}'
for command in check info deal; do
  set +e
  out=$("$tool" "$command" "$work/bad.xml"); code=$?
  set -e
  test "$code" -eq 1
  test "$out" = "$expected"
done
# A tile past the edge, a letter among the cells, two root elements, a width of "+4".
printf '<board><width>3</width><height>2</height><layer>101+000</layer></board>' > "$work/edge.xml"
printf '<board><width>4</width><height>2</height><layer>1x10+0000</layer></board>' > "$work/letter.xml"
printf '<board><width>4</width><height>2</height><layer>1010+0000</layer></board><board/>' > "$work/roots.xml"
printf '<board><width>+4</width><height>2</height><layer>1010+0000</layer></board>' > "$work/plus.xml"
for bad in edge:'hangs past the right edge' letter:'has \"x\" at column 2' roots:'more than one root element' \
           plus:'is not an integer'; do
  set +e
  out=$("$tool" deal "$work/${bad%%:*}.xml"); code=$?
  set -e
  test "$code" -eq 1
  case "$out" in *"${bad#*:}"*) ;; *) echo "deal ${bad%%:*}: $out"; exit 1 ;; esac
done

# Two tiles on one another can never be dealt: `check` refuses them, as `deal` does, naming the
# upper tile, left free alone (counted from 1, as in the message).
printf '<board><width>2</width><height>2</height><layer>10+00</layer><layer>10+00</layer></board>' > "$work/stack.xml"
for command in check deal; do
  set +e
  out=$("$tool" "$command" "$work/stack.xml"); code=$?
  set -e
  test "$code" -eq 1
  echo "$out" | grep -q '"error":"the tiles cannot all be taken in pairs.*tile at row 1, column 1 of layer 2.*","layer":2,"row":1,"column":1}$'
done

# Not XML at all, and a missing file.
set +e
out=$("$tool" info "$work/nothing.xml"); code=$?
set -e
test "$code" -eq 1
echo "$out" | grep -q '"error":"cannot read'
printf '<board><width>4' > "$work/cut.xml"
set +e
out=$("$tool" deal "$work/cut.xml"); code=$?
set -e
test "$code" -eq 1
echo "$out" | grep -q 'not well-formed XML'

# A folder is not a layout file.
set +e
out=$("$tool" info "$boards"); code=$?
set -e
test "$code" -eq 1
echo "$out" | grep -q 'is a folder, not a layout file'

# --help prints the usage on standard output and exits with 0.
"$tool" --help | grep -q '^usage: mahjong-layout info FILE'

# A mistake on the command line exits with 2.
set +e
"$tool" frobnicate "$turtle" >/dev/null 2>&1; code=$?
set -e
test "$code" -eq 2
