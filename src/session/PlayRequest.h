// PlayRequest: what to play, handed to the scene that builds the game with the scene change that
// leads there: the board (by its number, as the level select counts them; 0 for the board the
// level select chose last), the deal's number (none: a new one is drawn), whether the game in
// progress of that board is carried on (else the board is dealt afresh), and the deal's difficulty
// when the launch names one (none: the one the tile-style screen chose).
#pragma once

#include <cstdint>
#include <optional>

#include "board/DealDifficulty.h"

namespace mahjong {

struct PlayRequest {
  int board = 0;
  std::optional<uint32_t> gameNumber;
  bool resume = false;
  std::optional<Difficulty> difficulty;
};

}  // namespace mahjong
