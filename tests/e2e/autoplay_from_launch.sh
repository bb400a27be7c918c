#!/usr/bin/env bash
# A plain launch opens the first scene and then the title; the demo plays from there through the
# title's play button and the level select into a game, wins it and is back on the level select.
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless --autoplay --board 1 --seed 5 --data-dir "$work/data" --seconds 90 --log "$work/run.log"
log="$work/run.log"
steps=("FirstScreenController" "TitleScreenController:: Start()" "AutoplayDemo presses PlayButton"
  "nextSceneName=LevelSelectScene" "nextSceneName=GameScene" "AutoplayDemo closes the tutorial page FirstGame"
  "won level 1" "AutoplayDemo presses NextBoardButton")
last=0
for s in "${steps[@]}"; do
  line=$(grep -n -F -- "$s" "$log" | head -1 | cut -d: -f1)
  test -n "$line" || { echo "missing: $s" >&2; exit 1; }
  test "$line" -gt "$last" || { echo "out of order: $s" >&2; exit 1; }
  last=$line
done
test "$(sqlite3 "$work/data/progress.sqlite" "SELECT value FROM entries WHERE key = 'level1wins'")" = 1
# The first game's page was shown once and is remembered.
test "$(sqlite3 "$work/data/progress.sqlite" "SELECT value FROM entries WHERE key = 'hasSeenTutorial_FirstGame'")" = 1
