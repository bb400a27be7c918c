#!/usr/bin/env bash
# A board a player adds: a layout file in the data folder's "boards" folder is listed after the
# game's own (board 25), and the autoplay demo plays it from the level select, through the
# tile-style screen, to the win, which goes into the save file under the board's own keys. A file
# that is not a layout is left out with one line naming it; the layout tool says what is wrong.
set -euo pipefail
game="$1"
tool="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data/boards"
cat >"$data/boards/castle.xml" <<'LAYOUT'
<board>
<name>Castle</name>
<width>8</width>
<height>4</height>
<layer>
10101010+
00000000+
10101010+
00000000
</layer>
<layer>
00101000+
00000000+
00101000+
00000000
</layer>
</board>
LAYOUT
printf '<board><width>4</width><height>2</height><layer>1100+0000</layer></board>' >"$data/boards/broken.xml"
test "$("$tool" check "$data/boards/castle.xml")" = '{"ok":true}'
test "$("$tool" check "$data/boards/broken.xml" || true)" = \
  '{"error":"Invalid tile on the E direction of the tile at row 1, column 1 of layer 1","layer":1,"row":1,"column":1}'

# A first run makes the save file; then, as after a win of board 24 (on page 4), the castle is the
# board newly unlocked, and the demo turns to its page to play it.
"$game" --headless --scene TitleScene --frames 1 --data-dir "$data" --log "$work/first.log" 2>/dev/null
set_key() { sqlite3 "$data/progress.sqlite" "INSERT OR REPLACE INTO entries (key, type, value) VALUES ('$1', 1, $2)"; }
set_key lastPlayedLevelNumber 24
set_key 'board[castle.xml]isUnlocked' 2
"$game" --headless --scene LevelSelectScene --autoplay --seed 5 --data-dir "$data" --seconds 60 --log "$work/run.log" \
  2>/dev/null
log="$work/run.log"
grep -q "BoardsLoader: the added board $data/boards/broken.xml is left out: Invalid tile on the E direction of the tile at row 1, column 1 of layer 1" "$log"
test "$(grep -c "is left out" "$log")" -eq 1
grep -q "BoardsLoader: 1 added boards from $data/boards" "$log"
grep -q "AutoplayDemo taps Pager5" "$log"
grep -q "MahjongLevelButton play board 25" "$log"
grep -q "AutoplayDemo taps ContinueButton" "$log"
grep -q "won level 25" "$log"
value() { sqlite3 "$data/progress.sqlite" "SELECT value FROM entries WHERE key = '$1' AND type = 1"; }
test "$(value 'board[castle.xml]wins')" -ge 1
test "$(value 'board[castle.xml]isBeaten')" = 1
best=$(value 'board[castle.xml]bestTime')
test -n "$best" && test "$best" -gt 0
test -z "$(value level25wins)"
