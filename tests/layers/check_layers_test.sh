#!/usr/bin/env bash
# The layer checker itself, on a small tree of its own: a clean tree passes, and each kind of
# fault planted in it (a back edge, a library header in the engine's core, a model file reaching
# the engine, the plain session folder reaching the engine, a header or another folder, a file in no
# layer, an include of a folder in no layer) fails with its line.
set -euo pipefail
checker="$1"
rules="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tree() {
  rm -rf "$work/src"
  mkdir -p "$work/src/board" "$work/src/tiles" "$work/src/platform/core" "$work/src/platform/backends/sdl"
  printf '#include <vector>\n#include "tiles/TileBoard.h"\n#include "platform/core/Log.h"\n' > "$work/src/board/Board.cpp"
  printf '#include <string>\n#include <stdio.h>\n#include "platform/core/Log.h"\n' > "$work/src/tiles/TileBoard.h"
  printf '#include <cstdint>\n#include <sys/types.h>\n' > "$work/src/platform/core/Log.h"
  printf '#include <SDL.h>\n#include "platform/core/Log.h"\n' > "$work/src/platform/backends/sdl/Window.cpp"
  printf '#include <vector>\n#include "board/BoardPosition.h"\n' > "$work/src/board/BoardModel.h"
  printf '#include <cstdint>\n' > "$work/src/board/BoardPosition.h"
  # The model includes nothing of the game, so a lower folder may use it.
  mkdir -p "$work/src/util"
  printf '#include "board/BoardPosition.h"\n' > "$work/src/util/Saved.h"
  # The game in play: a plain folder on the model, which the board may use.
  mkdir -p "$work/src/session"
  printf '#include <vector>\n#include "board/BoardPosition.h"\n#include "session/Clock.h"\n' > "$work/src/session/Session.h"
  printf '#include <cstdint>\n' > "$work/src/session/Clock.h"
  printf '#include "session/Session.h"\n' >> "$work/src/board/Board.cpp"
}

# expect_failure FILE LINE MESSAGE: the checker fails and names the planted line and the fault.
expect_failure() {
  set +e
  out=$("$checker" "$work/src" "$rules" 2>&1); code=$?
  set -e
  if [ "$code" -eq 0 ]; then
    echo "the checker passed a tree with: $3"
    exit 1
  fi
  case "$out" in
    *"$work/src/$1:$2: "*"$3"*) ;;
    *) echo "expected $1:$2: ... $3; the checker said:"; echo "$out"; exit 1 ;;
  esac
}

tree
"$checker" "$work/src" "$rules" > /dev/null

tree
printf '#include "board/Board.h"\n' >> "$work/src/util/Saved.h"
expect_failure util/Saved.h 2 "util may not include board (board/Board.h)"

tree
printf '#include "board/Board.h"\n' >> "$work/src/tiles/TileBoard.h"
expect_failure tiles/TileBoard.h 4 "tiles may not include board (board/Board.h)"

tree
printf '#include "platform/backends/sdl/Window.h"\n' >> "$work/src/platform/core/Log.h"
expect_failure platform/core/Log.h 3 "platform may not include platform/backends"

tree
printf '#include <pugixml.hpp>\n' >> "$work/src/tiles/TileBoard.h"
expect_failure tiles/TileBoard.h 4 "may not include the library header <pugixml.hpp>"

tree
printf '#include "platform/core/Log.h"\n' >> "$work/src/board/BoardModel.h"
expect_failure board/BoardModel.h 3 "part of the board's model and may not include platform/core/Log.h"

tree
printf '#include <stdio.h>\n' >> "$work/src/board/BoardPosition.h"
expect_failure board/BoardPosition.h 2 "part of the board's model and may not include <stdio.h>"

# The interface framework knows no ad provider: the ads are a service the screens ask.
tree
mkdir -p "$work/src/ui"
printf '#include "services/ads/AdMobController.h"\n' > "$work/src/ui/Screen.cpp"
expect_failure ui/Screen.cpp 1 "ui may not include services/ads (services/ads/AdMobController.h)"

tree
printf '#include "platform/core/Log.h"\n' >> "$work/src/session/Session.h"
expect_failure session/Session.h 4 "is a plain value and may not include platform/core/Log.h"

tree
printf '#include <unistd.h>\n' >> "$work/src/session/Clock.h"
expect_failure session/Clock.h 2 "is a plain value and may not include <unistd.h>"

tree
printf '#include "session/Session.h"\n' >> "$work/src/platform/core/Log.h"
expect_failure platform/core/Log.h 3 "platform may not include session (session/Session.h)"

tree
printf '#include "tiles/TileBoard.h"\n' >> "$work/src/session/Clock.h"
expect_failure session/Clock.h 2 "is a plain value and may not include tiles/TileBoard.h"

tree
mkdir -p "$work/src/elsewhere"
printf '#include <vector>\n' > "$work/src/elsewhere/Stray.h"
expect_failure elsewhere/Stray.h 1 "lies in no layer"

tree
printf '#include "elsewhere/Stray.h"\n' >> "$work/src/board/Board.cpp"
expect_failure board/Board.cpp 5 "includes elsewhere/Stray.h, which lies in no layer"
echo "The layer checker passes a clean tree and names each planted fault."
