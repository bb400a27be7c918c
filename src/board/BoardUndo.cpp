// Undo and redo: the history's steps put back on the model, and the tiles following it with the
// same care as they left: a tile taken back from a match fades in where it lay, a reshuffle taken
// back shows the faces it changed again.
#include "board/BoardScreenController.h"
#include "game_screen/NoMoreMovesDialog.h"
#include "platform/core/Log.h"
#include "tiles/TileController.h"
#include "ui/GenericDialogController.h"
#include "ui/MessageDialogController.h"
#include "ui/YesNoDialogController.h"

namespace mahjong {

bool BoardScreenController::acceptsUndoOrRedo() const {
  if (!isBoardReady() || mIsGameOver || isHelpDialogVisible || isOptionsBoardVisible()) return false;
  // The no-more-moves dialog offers undo as a way out of the dead end; any other dialog holds it.
  const bool deadEndUp = mNoMoreMovesDialog && mNoMoreMovesDialog->IsVisible();
  return deadEndUp || !GenericDialogController::isDialogVisible;
}

bool BoardScreenController::canUndo() const {
  return mHistory.canUndo() && acceptsUndoOrRedo();
}

bool BoardScreenController::canRedo() const {
  return mHistory.canRedo() && acceptsUndoOrRedo();
}

void BoardScreenController::undoMove() {
  if (!canUndo()) return;
  if (mNoMoreMovesDialog && mNoMoreMovesDialog->IsVisible()) mNoMoreMovesDialog->SlideToHide();
  const MoveHistory::Step* step = mHistory.undo(mModel);
  engine::Log::write("undo: ", step->changes.size(), " tiles back, ", mHistory.doneCount(), " steps done");
  showStep(*step, true);
}

void BoardScreenController::redoMove() {
  if (!canRedo()) return;
  if (mNoMoreMovesDialog && mNoMoreMovesDialog->IsVisible()) mNoMoreMovesDialog->SlideToHide();
  const MoveHistory::Step* step = mHistory.redo(mModel);
  engine::Log::write("redo: ", step->changes.size(), " tiles, ", mHistory.doneCount(), " steps done");
  showStep(*step, false);
}

void BoardScreenController::recordStep(MoveHistory::Step step) {
  mHistory.record(std::move(step));
}

void BoardScreenController::showStep(const MoveHistory::Step& step, bool undone) {
  unselectAllTiles();
  deanimateMovableTiles();
  for (const MoveHistory::Change& c : step.changes) {
    TileController* tile = tileOf(c.tile);
    if (!tile) continue;
    const TileState& now = undone ? c.before : c.after;
    const TileState& was = undone ? c.after : c.before;
    if (now.face != was.face || now.picture != was.picture) showFaceOf(c.tile);
    if (now.inPlay && tile->isMatched()) {
      tile->unmatch();
    } else if (!now.inPlay && !tile->isMatched()) {
      // Done again: the tile leaves as it did the first time (the match sequence and its fade).
      tile->setMatched(true);
    }
    // The tile's own flags told the board, which may have written the model; the step's state is
    // the truth.
    mModel.setState(c.tile, now);
  }
  syncUnmatchedTiles();
  updateVisibility();
  setText(mTileStatText, std::to_string(mUnmatchedTileControllersArray.size()));
  checkBoardState();
}

}  // namespace mahjong
