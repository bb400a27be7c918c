#!/usr/bin/env bash
# Fails, listing each one, when an #include of src/ goes against the layers of scripts/layers.txt:
# a folder including one it may not (a back edge), a file in no layer, a third-party header outside
# the backends and the XML wrapper, or a file of the board's model or of a plain folder (session)
# including anything but the standard library, the model and (for the folder) its own files.
#
#   scripts/check-layers.sh [SRC_DIR [RULES]]     (defaults: the repository's src/ and layers.txt)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "${1:-$here/../src}" && pwd)
rules=${2:-$here/layers.txt}

read -r -d '' program <<'AWK' || true
function layerOf(path,    best, k) {
  best = ""
  for (k in allowed)
    if (index(path, k "/") == 1 && length(k) > length(best)) best = k
  return best
}
# The C++ standard library has no dots or slashes in its names; C and POSIX headers are allowed
# outside the model too.
function isStandard(name) { return name !~ /[.\/]/ }
function isSystem(name) { return isStandard(name) || name ~ /^sys\// || (name in cposix) }
function fail(message) {
  printf "%s:%d: %s\n", FILENAME, FNR, message
  failures++
}
BEGIN {
  n = split("assert.h ctype.h errno.h float.h inttypes.h limits.h locale.h math.h setjmp.h signal.h " \
            "stdarg.h stdbool.h stddef.h stdint.h stdio.h stdlib.h string.h time.h wchar.h " \
            "dirent.h fcntl.h poll.h pwd.h spawn.h unistd.h", list, " ")
  for (i = 1; i <= n; i++) cposix[list[i]] = 1
}
FNR == NR {
  sub(/#.*/, "")
  if ($0 !~ /:/) next
  key = $0; sub(/:.*/, "", key); gsub(/[ \t]/, "", key)
  rest = $0; sub(/^[^:]*:/, "", rest)
  n = split(rest, words, " ")
  if (key == "plain") { for (i = 1; i <= n; i++) plain[words[i]] = 1; next }
  if (key == "pure") { for (i = 1; i <= n; i++) pure[words[i]] = 1; next }
  if (key == "thirdparty") { for (i = 1; i <= n; i++) thirdparty[words[i]] = 1; next }
  allowed[key] = " "
  for (i = 1; i <= n; i++) allowed[key] = allowed[key] words[i] " "
  next
}
FNR == 1 {
  file = substr(FILENAME, length(srcdir) + 2)
  from = layerOf(file)
  if (from == "") fail(file " lies in no layer of " rulesfile)
}
/^[ \t]*#[ \t]*include/ {
  if (from == "") next
  if (match($0, /"[^"]+"/)) {
    target = substr($0, RSTART + 1, RLENGTH - 2)
    to = layerOf(target)
    if (file in plain) {
      if (!(target in plain)) fail(file " is part of the board's model and may not include " target)
    } else if ((from in pure) && !(target in plain) && to != from) {
      fail(file " is a plain value and may not include " target)
    } else if (target in plain) {
      # The model includes nothing of the game or the engine, so any folder may use it: the
      # level select reads layouts with the game's own rules.
    } else if (to == "") {
      fail(file " includes " target ", which lies in no layer")
    } else if (to != from && index(allowed[from], " " to " ") == 0) {
      fail(from " may not include " to " (" target ")")
    }
  } else if (match($0, /<[^>]+>/)) {
    name = substr($0, RSTART + 1, RLENGTH - 2)
    if (file in plain) {
      if (!isStandard(name)) fail(file " is part of the board's model and may not include <" name ">")
    } else if (from in pure) {
      if (!isStandard(name)) fail(file " is a plain value and may not include <" name ">")
    } else if (!isSystem(name) && !(from in thirdparty)) {
      fail(from " may not include the library header <" name "> (only the backends and platform/xml may)")
    }
  }
}
END {
  if (failures) {
    printf "%d include(s) against the layers of %s\n", failures, rulesfile
    exit 1
  }
}
AWK

mapfile -d '' files < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
if [ ${#files[@]} -eq 0 ]; then
  echo "no sources under $src" >&2
  exit 1
fi
awk -v srcdir="$src" -v rulesfile="$rules" "$program" "$rules" "${files[@]}"
echo "The includes of ${#files[@]} sources follow the layers of $(basename "$rules")."
