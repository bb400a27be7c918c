#!/usr/bin/env bash
# With the test ads a launch asks the consent question, which the demo answers ("no", then
# "agree"); the title and the game carry the test banner, the fourth visit of the level select
# shows a full-screen test ad, which the demo closes, and play goes on to a fifth win.
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless --ads test --autoplay --board 1 --seed 5 --data-dir "$work/data" --seconds 300 --log "$work/run.log"
log="$work/run.log"
steps=("GDPRDialogController::ShowDialog" "AutoplayDemo answers NoButton" "AutoplayDemo answers AgreeButton"
  "TitleScreenController:: Start()" "TestAdNetwork: banner request" "won level 3"
  "AdMobController::HandleInterstitialOpened" "AutoplayDemo closes the ad" "won level 5")
last=0
for s in "${steps[@]}"; do
  line=$(grep -n -F -- "$s" "$log" | head -1 | cut -d: -f1)
  test -n "$line" || { echo "missing: $s" >&2; exit 1; }
  test "$line" -gt "$last" || { echo "out of order: $s" >&2; exit 1; }
  last=$line
done
# The answer is kept: ads without the player's data.
test "$(sqlite3 "$work/data/progress.sqlite" "SELECT value FROM entries WHERE key = 'GDPR_npa'")" = npa
