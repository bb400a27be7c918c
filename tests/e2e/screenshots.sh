#!/usr/bin/env bash
# Headless pictures: --screenshot-at (repeatable) and --screenshot at quit write PNGs of the
# window's size; a picture that cannot be saved fails the run with a message.
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless --scene RenderDemoScene --seconds 1 --window 640x400 --data-dir "$work/data" --log "$work/run.log" \
  --screenshot-at 0.25 "$work/early.png" --screenshot-at 0.5 "$work/middle.png" --screenshot "$work/last.png"
for f in early middle last; do
  # A PNG signature, then the IHDR chunk with width 640 (0x280) and height 400 (0x190).
  test "$(head -c 8 "$work/$f.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a"
  test "$(head -c 24 "$work/$f.png" | tail -c 8 | od -An -tx1 | tr -d ' \n')" = "0000028000000190"
done
# The particles move between the pictures: they are not copies of one frame.
! cmp -s "$work/early.png" "$work/middle.png"
# A folder that does not exist is refused before the run starts.
set +e
"$game" --headless --scene RenderDemoScene --frames 3 --data-dir "$work/data" --log "$work/bad.log" \
  --screenshot "$work/no/such/dir/x.png" 2>"$work/err"; code=$?
set -e
test "$code" -eq 2
grep -q "there is no folder $work/no/such/dir" "$work/err"
# A picture the backend cannot write (here the name is a folder) is reported and fails the run.
mkdir "$work/taken.png"
set +e
"$game" --headless --scene RenderDemoScene --frames 3 --data-dir "$work/data" --log "$work/bad.log" \
  --screenshot "$work/taken.png" 2>"$work/err"; code=$?
set -e
test "$code" -eq 1
grep -q "Screenshot $work/taken.png not saved" "$work/bad.log"
grep -q "1 screenshot(s) could not be saved" "$work/err"
# A disk with no room: the write fails at its end, and the run says so instead of "saved".
set +e
"$game" --headless --scene RenderDemoScene --frames 3 --data-dir "$work/data" --log "$work/full.log" \
  --screenshot /dev/full 2>"$work/err"; code=$?
set -e
test "$code" -eq 1
grep -q "Screenshot /dev/full not saved" "$work/full.log"
if grep -q "Screenshot /dev/full saved" "$work/full.log"; then exit 1; fi
