// The ordered board list.
#include "util/BoardsData.h"

#include <cctype>

#include "text/Texts.h"

namespace mahjong {

// Finds boards by number and gives the name to show for one. "Big Wall" looks up the key
// "board.big_wall"; when no text is found, the board's own name is returned.
std::string shownBoardName(const BoardData& board) {
  std::string key = "board.";
  for (char c : board.name) key += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string* translated = board.name.empty() ? nullptr : Texts::find(key);
  return translated ? *translated : board.name;
}

const BoardData* BoardsData::board(int number) const {
  // With three boards, 1 to 3 are valid, while 0 and 4 give null.
  if (number < 1 || number > static_cast<int>(boardsData.size())) return nullptr;
  return &boardsData[static_cast<size_t>(number) - 1];
}

}  // namespace mahjong
