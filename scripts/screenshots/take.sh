#!/usr/bin/env bash
# Takes the game's screenshots headless, into a folder: the game scene during play on a 1280x800
# window, a phone with a cut-out and a TV box, in every tile style, face set and background; the
# hint on the window and the phone; the captions of a first game; the no-more-moves dialog, the
# lost-board notice and a deal in motion on the three screens; the dialogs (end of level with and
# without a new record, reward, zoom notice, shuffling, message); the screens
# around the game: the first screen, the loading bar, the title, the options board and dialog,
# each confirmation, the help page (top and scrolled) and its controls card, the information board
# and a tutorial page; the level select (its first page, a later page, a won board with its medal,
# a board the player added) and the tile-style screen; each on the three screens. Then the
# consent question and its explanation on the window and the phone.
#
#   scripts/screenshots/take.sh [GAME] [OUT]     (defaults: build/release/mahjong, shots/)
#
# The dead end and the lost board are reached by play (--autoplay-to), so they follow the game as
# it changes; a run that does not get there says so. A deal in motion is a strip of five frames
# (strip.py).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
game=${1:-$root/build/release/mahjong}
out=${2:-$root/shots}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

phone=(--window 2340x1080 --safe-area 90,0,2250,1080 --touch)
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
  # A player who has seen the tutorial pages (the pictures of play would show them otherwise).
  for topic in FirstGame MovableTiles NoMoreMoves; do set_key "hasSeenTutorial_$topic" 1 1; done
  # ... and answered the consent question (its own pictures start from an empty folder).
  set_key GDPR_npa 3 "'npa'"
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

# ---- dead ends and a board found lost, reached by play: the demo presses the free pair after which
# the fewest moves are left, and ends the run a moment after the notice or the no-more-moves dialog
# stands (the run's last picture); on each of the three screens --------------------------------------
for screen in 1280x800 phone tv; do
  case $screen in
    phone) size=("${phone[@]}") ;;
    tv) size=("${tv[@]}") ;;
    *) size=() ;;
  esac
  for goal in dead-end lost; do
    name=$([ $goal = lost ] && echo lost-board-notice || echo no-more-moves)-$screen
    "$game" --headless --seed 21 --seconds 300 --scene GameScene --board 3 --data-dir "$(data "$goal$screen")" "${size[@]}" \
      --autoplay-to $goal --log "$work/$name.log" --screenshot "$out/$name.png" 2>/dev/null
    grep -q "AutoplayDemo has played to $goal" "$work/$name.log" || echo "take.sh: $name: play did not reach the $goal" >&2
  done
done

# ---- a deal in motion: a strip of five frames, on each of the three screens --------------------------
for screen in 1280x800 phone tv; do
  case $screen in
    phone) size=("${phone[@]}") ;;
    tv) size=("${tv[@]}") ;;
    *) size=() ;;
  esac
  frames=()
  at=()
  for t in 0.4 0.9 1.4 1.9 2.6; do
    frames+=("$work/deal-$screen-$t.png")
    at+=(--screenshot-at "$t" "$work/deal-$screen-$t.png")
  done
  "$game" --headless --seed 21 --seconds 2.7 --scene GameScene --board 3 --data-dir "$(data "deal$screen")" "${size[@]}" \
    --log "$work/deal-$screen.log" "${at[@]}" 2>/dev/null
  python3 "$here/strip.py" "$out/deal-in-motion-$screen.png" "${frames[@]}"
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
shoot shuffling-1280x800 8.3 --scene GameScene --board 3 --data-dir "$d" --input-script "$work/shuffle.txt"
shoot dealing-1280x800 0.4 --scene GameScene --board 3 --data-dir "$(data deal)"

# ---- the screens around the game, on the three screens, driven by keys (the focus starts on the
# title's play button): Up reaches the options icon, Down the help button, Right the about button ----
script() {  # name lines...: an input script of timed actions
  local name=$1
  shift
  printf '%s\n' "$@" >"$work/$name.txt"
  echo "$work/$name.txt"
}
for screen in 1280x800 phone tv; do
  case $screen in
    1280x800) size=() ;;
    phone) size=("${phone[@]}") ;;
    tv) size=("${tv[@]}") ;;
  esac
  shoot "first-screen-$screen" 0.8 --data-dir "$(data "first$screen")" "${size[@]}"
  shoot "loading-$screen" 0.25 --scene LoadingScene --data-dir "$(data "loading$screen")" "${size[@]}"
  shoot "title-$screen" 1.5 --scene TitleScene --data-dir "$(data "title$screen")" "${size[@]}"
  shoot "options-board-$screen" 2.6 --scene TitleScene --data-dir "$(data "options$screen")" "${size[@]}" \
    --input-script "$(script options "1.0 key Up" "1.3 key Return")"
  shoot "exit-confirmation-$screen" 1.8 --scene TitleScene --data-dir "$(data "exit$screen")" "${size[@]}" \
    --input-script "$(script exit "1.2 key Escape")"
  shoot "reset-confirmation-$screen" 3.6 --scene TitleScene --data-dir "$(data "reset$screen")" "${size[@]}" \
    --input-script "$(script reset "1.0 key Up" "1.3 key Return" "2.6 key Down" "2.8 key Down" "3.0 key Return")"
  shoot "help-$screen" 2.0 --scene TitleScene --data-dir "$(data "help$screen")" "${size[@]}" \
    --input-script "$(script help "1.0 key Down" "1.3 key Return")"
  shoot "help-scrolled-$screen" 3.6 --scene TitleScene --data-dir "$(data "helps$screen")" "${size[@]}" \
    --input-script "$(script helps "1.0 key Down" "1.3 key Return" "2.0 key Down" "2.2 key Down" "2.4 key Down" \
      "2.6 key Down" "2.8 key Down" "3.0 key Down")"
  shoot "acknowledgements-$screen" 2.6 --scene TitleScene --data-dir "$(data "thanks$screen")" "${size[@]}" \
    --input-script "$(script thanks "1.0 key Down" "1.3 key Return" "2.0 key Left" "2.2 key Return")"
  shoot "controls-card-$screen" 2.8 --scene TitleScene --data-dir "$(data "controls$screen")" "${size[@]}" \
    --input-script "$(script controls "1.0 key Down" "1.3 key Return" "2.0 key Left" "2.2 key Left" "2.4 key Return")"
  shoot "info-board-$screen" 2.3 --scene TitleScene --data-dir "$(data "info$screen")" "${size[@]}" \
    --input-script "$(script info "1.0 key Right" "1.3 key Return")"
  shoot "options-dialog-$screen" 9.6 --scene GameScene --board 3 --data-dir "$(data "optdialog$screen")" "${size[@]}" \
    --input-script "$(script optdialog "9.0 key Escape")"
  # A first game: its page on how to take a pair.
  d=$(data "tutorial$screen")
  sqlite3 "$d/progress.sqlite" "DELETE FROM entries WHERE key LIKE 'hasSeenTutorial_%'"
  shoot "tutorial-$screen" 9.0 --scene GameScene --board 3 --data-dir "$d" "${size[@]}"
done

# ---- the consent question of a first launch, and its explanation after "no"; on the window and on
# the phone (the rate prompt needs a store page in the settings, which the built-in ones leave out)
for screen in 1280x800 phone; do
  if [ $screen = phone ]; then
    size=("${phone[@]}") no="1368 745"
  else
    size=() no="787 552"
  fi
  d=$work/consent$screen
  rm -rf "$d"
  shoot "consent-question-$screen" 2.0 --data-dir "$d" "${size[@]}"
  d=$work/consentno$screen
  rm -rf "$d"
  shoot "consent-explanation-$screen" 3.0 --data-dir "$d" "${size[@]}" \
    --input-script "$(script consentno "2.0 tap $no")"
done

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

# ---- every language: the title, the options board, the help page, the consent question, the bar
# during play, a dialog (the reward question) and the end of a board, each in shots/<code>/, on the
# three screens (the taps of the dialog are the window's) ----------------------------------------------
locales=$(dirname "$game")/data/locale
languages=${LANGUAGES:-$(for f in "$locales"/*.mo; do basename "$f" .mo; done | grep -vx en || true)}
for lang in $languages; do
  mkdir -p "$out/$lang" "$work/$lang"
  in=(--language "$lang")
  for screen in 1280x800 phone tv; do
    case $screen in
      1280x800) size=() ;;
      phone) size=("${phone[@]}") ;;
      tv) size=("${tv[@]}") ;;
    esac
    shoot "$lang/title-$screen" 1.5 --scene TitleScene --data-dir "$(data "$lang-title$screen")" "${size[@]}" "${in[@]}"
    shoot "$lang/options-board-$screen" 2.6 --scene TitleScene --data-dir "$(data "$lang-options$screen")" "${size[@]}" \
      "${in[@]}" --input-script "$(script options "1.0 key Up" "1.3 key Return")"
    shoot "$lang/help-$screen" 2.0 --scene TitleScene --data-dir "$(data "$lang-help$screen")" "${size[@]}" "${in[@]}" \
      --input-script "$(script help "1.0 key Down" "1.3 key Return")"
    shoot "$lang/play-$screen" 9 --scene GameScene --board 3 --data-dir "$(data "$lang-play$screen")" "${size[@]}" \
      "${in[@]}"
    shoot "$lang/options-dialog-$screen" 9.6 --scene GameScene --board 3 --data-dir "$(data "$lang-optd$screen")" \
      "${size[@]}" "${in[@]}" --input-script "$(script optdialog "9.0 key Escape")"
    d=$work/$lang-consent$screen
    rm -rf "$d"
    shoot "$lang/consent-question-$screen" 2.0 --data-dir "$d" "${size[@]}" "${in[@]}"
  done
  shoot "$lang/reward-question-1280x800" 11.6 --scene GameScene --board 3 --data-dir "$(data "$lang-reward")" "${in[@]}" \
    --input-script "$work/reward.txt"
  shoot "$lang/end-of-level-1280x800" "$(win_time)" --scene GameScene --board 3 --seed 11 --autoplay \
    --data-dir "$(data "$lang-win")" "${in[@]}"
done

ls "$out"
