// The ordered board list.
#include "util/BoardsData.h"

namespace mahjong {

const BoardData* BoardsData::board(int number) const {
  if (number < 1 || number > static_cast<int>(boardsData.size())) return nullptr;
  return &boardsData[static_cast<size_t>(number) - 1];
}

}  // namespace mahjong
