#!/usr/bin/env bash
# The interface gallery, played headless from an input script: taps, keys and a swipe reach the
# framework through the game's own command line.
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Pixels from the top-left of a 1400 x 1000 window; one world unit is 100 pixels.
cat >"$work/input.txt" <<'SCRIPT'
0.50 tap 165 290          # the rubber button
1.00 tap 775 555          # the third pager dot
1.50 key Down             # focus: sound toggle -> rubber button
1.80 key Return           # press the focused button
2.20 tap 165 500          # the question button
3.00 tap 587 586          # "Yes" on the question dialog
4.00 down 450 380         # a long swipe to the right on the pages: back to page 2
4.10 move 650 380
4.20 move 900 380
4.25 up 900 380
SCRIPT
"$game" --headless --window 1400x1000 --scene UIGalleryScene --seconds 5 --seed 3 \
  --data-dir "$work/data" --log "$work/run.log" --input-script "$work/input.txt"
log="$work/run.log"
test "$(grep -c "UIGalleryScreenController::HandleButtonClick RubberButton" "$log")" -eq 2
grep -q "FocusToPageNumber 3" "$log"
grep -q "YesNoDialogController::HandleButtonClick YesButton" "$log"
grep -q "index decereasing" "$log"
grep -q "FocusToPageNumber 2" "$log"
grep -q "ScreenController::OnApplicationQuit" "$log"
