#!/usr/bin/env bash
# A player whose data folder (or a folder above it) is a symbolic link keeps their progress: the
# game in progress written by one run is there for the next, and the one-copy lock still holds.
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/disk/share" "$work/home/.local"
ln -s "$work/disk/share" "$work/home/.local/share"  # ~/.local/share is a link
run() { env -u XDG_DATA_HOME HOME="$work/home" "$game" --headless "$@"; }
run --scene GameScene --board 3 --game 4711 --seconds 6 2>"$work/err"
data="$work/home/.local/share/mahjong"
test -f "$work/disk/share/mahjong/progress.sqlite"
if grep -q "KeyValueStore" "$work/err"; then exit 1; fi
test "$(sqlite3 "$data/progress.sqlite" "SELECT value FROM entries WHERE key = 'savedGame.game'")" = 4711
# The next run reads it: the title offers to carry the game on.
run --scene TitleScene --seconds 2 --log "$work/second.log" 2>"$work/err"
if grep -q "KeyValueStore" "$work/second.log"; then exit 1; fi
test "$(sqlite3 "$data/progress.sqlite" "SELECT value FROM entries WHERE key = 'savedGame.game'")" = 4711
# The data folder itself a link, given on the command line.
ln -s "$work/disk/share/mahjong" "$work/linked"
run --frames 3 --data-dir "$work/linked" --log "$work/third.log"
if grep -q "KeyValueStore" "$work/third.log"; then exit 1; fi
