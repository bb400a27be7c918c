// BoardsLoader: reads the board layouts of the data folder (boards/NN-name.xml) in file-name order.
#pragma once

#include <string>
#include <vector>

#include "util/BoardData.h"

namespace mahjong::content {

class BoardsLoader {
 public:
  // The folder's layouts in order; board n is entry n - 1. A file that cannot be read stays in
  // its place with an empty layout (so the numbering holds) and a line in the log; a missing
  // folder gives no boards and a line in the log.
  static std::vector<BoardData> load(const std::string& folder);
  // The boards of the game's data folder, read once per run and kept.
  static const std::vector<BoardData>& gameBoards();
  // The name of a layout: the text of its first "name" element, or `fallback`.
  static std::string layoutName(const std::string& xml, const std::string& fallback);
  static void reset();
};

}  // namespace mahjong::content
