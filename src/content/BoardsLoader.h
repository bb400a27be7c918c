// BoardsLoader: the boards of the game: the built-in layouts of the game's data folder
// (boards/NN-name.xml, in file-name order), then the layouts a player adds to a "boards" folder
// of their own data folder.
//
// A built-in board with a picture made by the build (assets/thumbs/<file name without .xml>)
// carries it as its thumbnail. An added file that is not a layout the game can play is left out
// with one line in the log naming the file and the reason; the other boards stay as they are.
// Added boards keep their progress under keys of their own: "board[" + file name + "]" followed
// by the usual suffix ("board[castle.xml]wins"), whatever their place in the list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/BoardLayout.h"
#include "util/BoardData.h"

namespace mahjong::content {

class BoardsLoader {
 public:
  // Files larger than this are refused unread: no board needs a hundredth of it.
  static constexpr long kMaximumAddedFileBytes = 1 << 20;
  // More tiles than this would take long to build on a phone; no board needs as many.
  static constexpr int kMaximumTiles = BoardLayout::kMaximumTiles;
  // The level select has room for this many added boards.
  static constexpr int kMaximumAddedBoards = 96;

  // The folder's layouts in order; board n is entry n - 1. A file that cannot be read stays in
  // its place with an empty layout (so the numbering holds) and a line in the log; a missing
  // folder gives no boards and a line in the log.
  static std::vector<BoardData> load(const std::string& folder);
  // The playable layouts of a player's folder, in file-name order, each with the name of its
  // file; a missing folder gives none, silently (most players never make one).
  struct AddedBoard {
    BoardData board;
    std::string fileName;
  };
  static std::vector<AddedBoard> loadAdded(const std::string& folder);
  // What keeps a layout document from being a board the game can play; nothing when it can.
  static std::optional<BoardLayoutError> layoutFault(const std::string& xml);
  // The boards of the game: the built-in ones, then the player's; read once per run and kept.
  static const std::vector<BoardData>& gameBoards();
  // How many of the game's boards come with the game; the rest were added.
  static int builtInBoardCount();
  // The player's folder of added boards (empty: none); set before the boards are first read.
  static void setAddedBoardsFolder(std::string folder);
  // The progress key stem of an added board's file ("board[castle.xml]").
  static std::string addedBoardKeyStem(const std::string& fileName);
  // The name of a layout: the text of its first "name" element, or `fallback`.
  static std::string layoutName(const std::string& xml, const std::string& fallback);
  static void reset();
};

}  // namespace mahjong::content
