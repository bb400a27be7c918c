#!/usr/bin/env bash
# Takes the game's screenshots headless, into a folder: the game scene during play on a 1280x800
# window, a phone with a cut-out and a TV box, in every tile style, face set and background; the
# hint on the window and the phone; the captions of a first game; the dialogs (no more moves, end
# of level with and without a new record, reward, zoom notice, shuffling, message); the level
# select (its first page, a later page, a won board with its medal, a board the player added) and
# the tile-style screen, on each of the three screens; the stand-in title.
#
#   scripts/screenshots/take.sh [GAME] [OUT]     (defaults: build/release/mahjong, shots/)
#
# The dead ends are played from recorded taps on the deal of seed 21 (deadend-*.txt): if a change
# to the deal makes them miss, the script says so.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
game=${1:-$root/build/release/mahjong}
out=${2:-$root/shots}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

phone=(--window 2340x1080 --safe-area 90,0,2250,1080)
tv=(--window 1920x1080 --device-model AFTB)

# A data folder with the given looks in its store (empty: the first of each).
data() {
  local dir="$work/$1" style=${2:-} faces=${3:-} background=${4:-}
  rm -rf "$dir"
  "$game" --headless --scene TitleScene --frames 1 --data-dir "$dir" --log "$dir.log" 2>/dev/null
  set_key() { sqlite3 "$dir/progress.sqlite" "INSERT OR REPLACE INTO entries (key, type, value) VALUES ('$1', $2, $3)"; }
  [ -n "$style" ] && set_key tileControllerPrefabButtonName 3 "'$style'"
  [ -n "$faces" ] && set_key tileSpriteSetButtonName 3 "'$faces'"
  [ -n "$background" ] && set_key backgroundTextureButtonName 3 "'$background'"
  # The icon buttons' first-game captions are shot once, below; elsewhere they would hide tiles.
  [ "$1" != first-game ] && set_key hasSeenHudCaptions 1 1
  echo "$dir"
}
shoot() {  # name seconds-to-run [options...]: one picture at the end of the run
  local name=$1 at=$2
  shift 2
  "$game" --headless --seed 21 --seconds "$(awk "BEGIN { print $at + 0.1 }")" --log "$work/$name.log" --screenshot-at "$at" "$out/$name.png" "$@" \
    2>/dev/null
}

# ---- the game scene during play: every look, on each of the three screens -------------------------
# On the window a tap selects the free tile at the left end of the turtle (the pointer in use, the
# key cursor hides); the phone and the TV show the key cursor.
printf '8.5 tap 222 452\n' >"$work/select.txt"
styles=(TileStyleButton1 TileStyleButton2 TileStyleButton3)
faces=(TileSetButton1 TileSetButton2)
backgrounds=(BackgroundButton1 BackgroundButton2 BackgroundButton3)
n=0
for s in "${styles[@]}"; do
  for f in "${faces[@]}"; do
    b=${backgrounds[$((n % 3))]}
    n=$((n + 1))
    look="${s#TileStyleButton}${f#TileSetButton}${b#BackgroundButton}"
    d=$(data "look$look" "$s" "$f" "$b")
    shoot "play-1280x800-look$look" 9 --scene GameScene --board 3 --data-dir "$d" --input-script "$work/select.txt"
    d=$(data "look$look" "$s" "$f" "$b")
    shoot "play-phone-look$look" 9 --scene GameScene --board 3 --data-dir "$d" "${phone[@]}"
    d=$(data "look$look" "$s" "$f" "$b")
    shoot "play-tv-look$look" 9 --scene GameScene --board 3 --data-dir "$d" "${tv[@]}"
  done
done

# ---- a hint: its two tiles marked, on the window and on the phone -----------------------------------
printf '8.0 tap 1148 40\n' >"$work/hint.txt"
d=$(data hint1)
shoot hint-1280x800 9 --scene GameScene --board 3 --data-dir "$d" --input-script "$work/hint.txt"
printf '8.0 tap 2160 50\n' >"$work/hint-phone.txt"
d=$(data hint2)
shoot hint-phone 9 --scene GameScene --board 3 --data-dir "$d" "${phone[@]}" --input-script "$work/hint-phone.txt"

# ---- the first game: the icon buttons carry captions ------------------------------------------------
shoot first-game-1280x800 6 --scene GameScene --board 3 --data-dir "$(data first-game)"

# ---- dead ends ------------------------------------------------------------------------------------
d=$(data dead1)
shoot no-more-moves-1280x800 25.5 --scene GameScene --board 3 --data-dir "$d" --input-script "$here/deadend-1280x800.txt"
d=$(data dead2)
shoot no-more-moves-phone 25.5 --scene GameScene --board 3 --data-dir "$d" "${phone[@]}" --input-script "$here/deadend-2340x1080.txt"
for name in no-more-moves-1280x800 no-more-moves-phone; do
  grep -q "SlideToShow NoMoreMovesPopupDialog" "$work/$name.log" || echo "take.sh: $name: the recorded taps no longer reach a dead end" >&2
done

# ---- the end of a board: the autoplay of seed 11 wins at about 78.4 s and leaves 1.5 s after the
# dialog's buttons are up -------------------------------------------------------------------------------
win_time() { echo 80.0; }
d=$(data win1)
shoot end-of-level-1280x800 "$(win_time)" --scene GameScene --board 3 --seed 11 --autoplay --data-dir "$d"
d=$(data win2)
shoot end-of-level-phone "$(win_time)" --scene GameScene --board 3 --seed 11 --autoplay --data-dir "$d" "${phone[@]}"
# A faster repeat: an earlier best of 05:00 in the store.
d=$(data record1)
sqlite3 "$d/progress.sqlite" "INSERT OR REPLACE INTO entries (key, type, value) VALUES ('level3bestTime', 1, 300000)"
shoot new-record-1280x800 "$(win_time)" --scene GameScene --board 3 --seed 11 --autoplay --data-dir "$d"
d=$(data record2)
sqlite3 "$d/progress.sqlite" "INSERT OR REPLACE INTO entries (key, type, value) VALUES ('level3bestTime', 1, 300000)"
shoot new-record-phone "$(win_time)" --scene GameScene --board 3 --seed 11 --autoplay --data-dir "$d" "${phone[@]}"

# ---- the other notices, from taps on the HUD of a 1280x800 window -----------------------------------
cat >"$work/zoom.txt" <<'EOF'
8.0 tap 1228 752
EOF
d=$(data zoom)
shoot zoom-notice-1280x800 8.6 --scene GameScene --board 3 --data-dir "$d" --input-script "$work/zoom.txt"
cat >"$work/reward.txt" <<'EOF'
8.0 tap 1148 40
9.0 tap 1148 40
10.0 tap 1148 40
11.0 tap 1148 40
EOF
d=$(data reward)
shoot reward-question-1280x800 11.6 --scene GameScene --board 3 --data-dir "$d" --input-script "$work/reward.txt"
printf '12.0 tap 512 512\n' >>"$work/reward.txt"
d=$(data reward2)
shoot reward-granted-1280x800 12.8 --scene GameScene --board 3 --data-dir "$d" --input-script "$work/reward.txt"
cat >"$work/shuffle.txt" <<'EOF'
8.0 tap 972 40
EOF
d=$(data shuffle)
shoot shuffling-1280x800 8.7 --scene GameScene --board 3 --data-dir "$d" --input-script "$work/shuffle.txt"
shoot dealing-1280x800 1.2 --scene GameScene --board 3 --data-dir "$(data deal)"

# ---- the level select and the tile-style screen, on each of the three screens ------------------------
set_int() { sqlite3 "$1/progress.sqlite" "INSERT OR REPLACE INTO entries (key, type, value) VALUES ('$2', 1, $3)"; }
for screen in 1280x800 phone tv; do
  case $screen in
  phone) size=("${phone[@]}") ;;
  tv) size=("${tv[@]}") ;;
  *) size=() ;;
  esac
  # A first start: page 1 with the focus on board 1.
  shoot "level-select-$screen" 1.5 --scene LevelSelectScene --data-dir "$(data "first$screen")" "${size[@]}"
  # A later page: board 15 played last.
  d=$(data "later$screen")
  set_int "$d" lastPlayedLevelNumber 15
  shoot "level-select-page3-$screen" 1.5 --scene LevelSelectScene --data-dir "$d" "${size[@]}"
  # Board 3 won in 01:35 (twice): its medal, and the sparkles of its unlock sequence.
  d=$(data "won$screen")
  set_int "$d" lastPlayedLevelNumber 3
  set_int "$d" level3bestTime 95000
  set_int "$d" level3wins 2
  set_int "$d" level3isBeaten 1
  set_int "$d" level4isUnlocked 2
  shoot "level-select-won-$screen" 0.4 --scene LevelSelectScene --data-dir "$d" "${size[@]}"
  # A board the player added, drawn as a miniature at run time.
  d=$(data "added$screen")
  mkdir -p "$d/boards"
  cp "$root/src/content/boards/07-butterfly.xml" "$d/boards/my-butterfly.xml"
  set_int "$d" lastPlayedLevelNumber 25
  shoot "level-select-added-$screen" 1.5 --scene LevelSelectScene --data-dir "$d" "${size[@]}"
  # The tile-style screen with jade tiles, large-print faces and silk.
  d=$(data "tiles$screen" TileStyleButton2 TileSetButton2 BackgroundButton3)
  shoot "tile-style-$screen" 1.5 --scene TileSelectScene --data-dir "$d" "${size[@]}"
done

# ---- the stand-in title ----------------------------------------------------------------------------
shoot title-1280x800 1.5 --scene TitleScene --data-dir "$(data title)"

ls "$out"
