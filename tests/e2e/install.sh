#!/usr/bin/env bash
# An install into a fresh prefix gives a game that finds its own data there, with its icon and
# desktop entry where a Linux desktop looks for them.
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix with space"
cmake --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/mahjong"
test -x "$prefix/bin/mahjong-layout"
test -f "$prefix/share/applications/mahjong.desktop"
test -f "$prefix/share/icons/hicolor/256x256/apps/mahjong.png"
grep -q '^Exec=mahjong$' "$prefix/share/applications/mahjong.desktop"
test -f "$prefix/share/mahjong/assets/manifest.txt"
# Run from elsewhere, as a desktop launcher would: every picture must be found.
cd "$work"
"$prefix/bin/mahjong" --headless --scene GameScene --board 3 --seconds 6 --data-dir "$work/data" \
  --log "$work/run.log" --screenshot "$work/shot.png"
test -s "$work/shot.png"
if grep -q "missing picture\|no boards in\|DejaVuSans.ttf not found" "$work/run.log"; then
  echo "the installed game did not find its data:" >&2
  grep "missing picture\|no boards in\|not found" "$work/run.log" | head -5 >&2
  exit 1
fi
