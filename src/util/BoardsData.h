// BoardsData: every board of the game in order; board number n is entry n - 1.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "util/BoardData.h"

namespace mahjong {

class BoardsData : public engine::Component {
  ENGINE_COMPONENT(BoardsData)

 public:
  std::vector<BoardData> boardsData;

  // Board n (from 1), or null when there is no such board.
  const BoardData* board(int number) const;
};

// A board's name as the player sees it: a built-in board's in the player's language (the key
// "board.<its English name in lower case, '_' for spaces>"), any other's as its file gives it.
std::string shownBoardName(const BoardData& board);

}  // namespace mahjong
