// BoardScreenProbe: the test seam of the board's screen. The steps inside the screen (the
// construction, the deal, a press, a hint, undo, the clock, the fit) are its own; tests and
// benchmarks drive and read them one at a time through this probe, which the screen befriends,
// so that they stay out of the interface the game uses.
//
//   probe(board).undoMove();
#pragma once

#include <utility>

#include "game_screen/BoardScreenController.h"

namespace mahjong {

// Each forwarder calls the screen's step of the same name with the same arguments.
#define MAHJONG_BOARD_PROBE(step)                    \
  template <class... Args>                           \
  decltype(auto) step(Args&&... args) const {        \
    return board_.step(std::forward<Args>(args)...); \
  }

class BoardScreenProbe {
 public:
  explicit BoardScreenProbe(BoardScreenController& board) : board_(board) {}

  MAHJONG_BOARD_PROBE(restart)
  MAHJONG_BOARD_PROBE(canTileBeMoved)
  MAHJONG_BOARD_PROBE(isCompletelyCoveredAbove)
  MAHJONG_BOARD_PROBE(isOverlappingY)
  MAHJONG_BOARD_PROBE(isThereAnyMoreMove)
  MAHJONG_BOARD_PROBE(onShuffleButtonClicked)
  MAHJONG_BOARD_PROBE(pickTileAt)
  MAHJONG_BOARD_PROBE(handleTileClicked)
  MAHJONG_BOARD_PROBE(unselectAllTiles)
  MAHJONG_BOARD_PROBE(checkBoardState)
  MAHJONG_BOARD_PROBE(onHintButtonClicked)
  MAHJONG_BOARD_PROBE(UpdateTime)
  MAHJONG_BOARD_PROBE(FindCurrentBoardInBoardData)
  MAHJONG_BOARD_PROBE(gameNumber)
  MAHJONG_BOARD_PROBE(history)
  MAHJONG_BOARD_PROBE(canUndo)
  MAHJONG_BOARD_PROBE(canRedo)
  MAHJONG_BOARD_PROBE(undoMove)
  MAHJONG_BOARD_PROBE(redoMove)
  MAHJONG_BOARD_PROBE(undoToLastClearablePosition)
  MAHJONG_BOARD_PROBE(solverVerdict)
  MAHJONG_BOARD_PROBE(lastClearableStep)
  MAHJONG_BOARD_PROBE(isSolverBusy)
  MAHJONG_BOARD_PROBE(wasResumed)
  MAHJONG_BOARD_PROBE(updateVisibility)
  MAHJONG_BOARD_PROBE(onShowMovableButtonClicked)
  MAHJONG_BOARD_PROBE(onHideMovableButtonClicked)
  MAHJONG_BOARD_PROBE(onZoomInButtonClicked)
  MAHJONG_BOARD_PROBE(onZoomOutButtonClicked)
  MAHJONG_BOARD_PROBE(modelForDeal)
  MAHJONG_BOARD_PROBE(slotAt)
  MAHJONG_BOARD_PROBE(numberOfLayers)
  MAHJONG_BOARD_PROBE(boardCreationStep)
  MAHJONG_BOARD_PROBE(constructionError)
  MAHJONG_BOARD_PROBE(hasGivenUp)
  MAHJONG_BOARD_PROBE(numberOfFailedReshuffleAttempts)
  MAHJONG_BOARD_PROBE(currentCreatorTileIndexAtStart)
  MAHJONG_BOARD_PROBE(isInitialShuffle)
  MAHJONG_BOARD_PROBE(selectedTile)
  MAHJONG_BOARD_PROBE(shouldShowMovableTiles)
  MAHJONG_BOARD_PROBE(gameLengthMilliseconds)
  MAHJONG_BOARD_PROBE(startTimeMilliseconds)
  MAHJONG_BOARD_PROBE(previousBestTimeString)
  MAHJONG_BOARD_PROBE(extents)

 private:
  BoardScreenController& board_;
};

#undef MAHJONG_BOARD_PROBE

}  // namespace mahjong

namespace testsupport {
inline mahjong::BoardScreenProbe probe(mahjong::BoardScreenController& board) {
  return mahjong::BoardScreenProbe(board);
}
}  // namespace testsupport
