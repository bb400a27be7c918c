#!/usr/bin/env bash
# Where there is no display the game says so and exits with status 4 (never a window nobody sees,
# waiting on its first question), and so does ./scripts/play before it builds anything; --headless
# and --version still run. In a window, leaving from the title ends the program after the flush,
# so the data folder is free for the next launch at once.
set -euo pipefail
game="$1"
play="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)

status=0
"${nodisplay[@]}" timeout 60 "$game" --data-dir "$work/a" 2>"$work/err" || status=$?
test "$status" = 4
grep -q "there is no display to open the game's window on" "$work/err"

status=0
"${nodisplay[@]}" timeout 60 "$play" --board 3 2>"$work/err" >/dev/null || status=$?
test "$status" = 4
grep -q "there is no display here" "$work/err"

"${nodisplay[@]}" "$game" --headless --frames 3 --data-dir "$work/a"
"${nodisplay[@]}" "$game" --version | grep -Eq '^Mahjong Solitaire [0-9]+\.[0-9]+\.[0-9]+$'

# A window on SDL's offscreen driver, asked for by name; the consent question already answered.
sqlite3 "$work/a/progress.sqlite" "INSERT OR REPLACE INTO entries VALUES ('GDPR_npa', 3, 'npa')"
printf '3.0 key Escape\n4.0 key Right\n4.5 key Return\n' >"$work/leave.txt"
status=0
SDL_VIDEODRIVER=offscreen SDL_FRAMEBUFFER_ACCELERATION=0 timeout 60 "$game" --renderer software \
  --data-dir "$work/a" --scene TitleScene --input-script "$work/leave.txt" 2>/dev/null || status=$?
test "$status" = 0  # 124: still running after the minute, as a minimised window would be
"${nodisplay[@]}" "$game" --headless --frames 3 --data-dir "$work/a" 2>"$work/err"
if grep -q "already running" "$work/err"; then exit 1; fi
