#!/usr/bin/env bash
# The autoplay demo wins board 3 through the pointer, the win is in the save file, and the end of
# the game's "next board" button, pressed through the pointer, leads through the loading scene to
# the level select; there the demo taps board 4, on the tile-style screen "Play", and board 4 starts.
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless --scene GameScene --board 3 --autoplay --seed 11 --data-dir "$work/data" --seconds 120 --log "$work/run.log"
grep -q "won level 3" "$work/run.log"
value() { sqlite3 "$work/data/progress.sqlite" "SELECT value FROM entries WHERE key = '$1' AND type = 1"; }
test "$(value level3wins)" = 1
test "$(value level4isUnlocked)" = 2
test "$(value level3isBeaten)" = 1
best=$(value level3bestTime)
test -n "$best" && test "$best" -gt 0
# Exactly the progress keys of a recorded win (the music manager also keeps its switch).
keys=$(sqlite3 "$work/data/progress.sqlite" "SELECT key FROM entries WHERE key LIKE 'level%' ORDER BY key" | tr '\n' ' ')
test "$keys" = "level3bestTime level3isBeaten level3wins level4isUnlocked "
# The round trip: the button appears, is pressed, and the level select comes up with the next board.
log="$work/run.log"
grep -q "AutoplayDemo presses NextBoardButton" "$log"
grep -q "HandleButtonClick NextBoardButton" "$log"
grep -q "LoadingScreenController nextSceneName=LevelSelectScene" "$log"
grep -q "LoadingScreenController nextSceneName=TileSelectScene" "$log"
# In that order, on to the next game.
order=$(grep -n -e "won level 3" -e "AutoplayDemo presses NextBoardButton" -e "nextSceneName=LevelSelectScene" \
  -e "AutoplayDemo taps 4" -e "MahjongLevelButton play board 4" -e "nextSceneName=TileSelectScene" \
  -e "AutoplayDemo taps ContinueButton" -e "nextSceneName=GameScene" "$log" | cut -d: -f1 | tr '\n' ' ')
test "$order" = "$(echo "$order" | tr ' ' '\n' | grep . | sort -n | tr '\n' ' ')"
test "$(echo "$order" | wc -w)" -eq 8
test "$(value lastPlayedLevelNumber)" = 4
