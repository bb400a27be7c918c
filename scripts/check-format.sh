#!/usr/bin/env bash
# Fails, listing the files, when a C++ source of the repository is not formatted as .clang-format says.
# Fix with: scripts/check-format.sh --fix
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
format=${CLANG_FORMAT:-clang-format}
if git rev-parse --git-dir >/dev/null 2>&1; then
  # Tracked files and new ones not yet added (but not what .gitignore hides).
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' '*.cc')
else
  mapfile -t files < <(find src tests bench tools \( -name '*.cpp' -o -name '*.h' -o -name '*.cc' \) | sort)
fi
present=()
for f in "${files[@]}"; do [ -f "$f" ] && present+=("$f"); done
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${present[@]}" | xargs -0 -n 40 -P "$(nproc)" "$format" -i
  exit 0
fi
# One clang-format per batch of files, in parallel; each complaint starts with the file's name.
bad=$(printf '%s\0' "${present[@]}" | xargs -0 -n 40 -P "$(nproc)" "$format" --dry-run 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: .*/\1/p' | sort -u || true)
if [ -n "$bad" ]; then
  echo "Not formatted (run scripts/check-format.sh --fix):" >&2
  printf '  %s\n' $bad >&2
  exit 1
fi
echo "All ${#present[@]} sources are formatted."
