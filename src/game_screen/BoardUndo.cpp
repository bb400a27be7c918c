// Undo and redo: the history's steps put back on the model, and the tiles following it with the
// same care as they left: a tile taken back from a match fades in where it lay, a reshuffle taken
// back shows the faces it changed again.
#include "game_screen/BoardScreenController.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/input/InputLayer.h"
#include "platform/render/Renderer.h"
#include "tiles/TileController.h"
#include "ui/GenericDialogController.h"
#include "util/PlaySettings.h"

namespace mahjong {

bool BoardScreenController::acceptsUndoOrRedo() const {
  if (!isBoardReady() || mIsGameOver || isHelpDialogVisible || mDialogs.optionsShown()) return false;
  // The no-more-moves dialog offers undo as a way out of the dead end; any other dialog holds it.
  const bool deadEndUp = mDialogs.deadEndShown();
  return deadEndUp || !mTilesContainer || !engine::InputLayer::isCovered(*mTilesContainer);
}

bool BoardScreenController::canUndo() const {
  return mSession.canUndo() && acceptsUndoOrRedo();
}

bool BoardScreenController::canRedo() const {
  return mSession.canRedo() && acceptsUndoOrRedo();
}

void BoardScreenController::undoMove() {
  if (!canUndo()) return;
  if (mDialogs.deadEndShown()) mDialogs.hideDeadEnd();
  const MoveHistory::Step* step = mSession.undo();
  if (!step) return;
  engine::Log::write("undo: ", step->changes.size(), " tiles back, ", mSession.history().doneCount(), " steps done");
  showStep(*step, true);
  afterMove();
}

void BoardScreenController::redoMove() {
  if (!canRedo()) return;
  if (mDialogs.deadEndShown()) mDialogs.hideDeadEnd();
  const MoveHistory::Step* step = mSession.redo();
  if (!step) return;
  engine::Log::write("redo: ", step->changes.size(), " tiles, ", mSession.history().doneCount(), " steps done");
  showStep(*step, false);
  afterMove();
}

void BoardScreenController::afterMove() {
  // Won, the win is stored at once (the session's save drops the game in progress in the same
  // flush); otherwise the position is saved and the solver asked about it.
  if (mSession.won()) {
    storeWin();
    return;
  }
  saveGameInProgress();
  mSolver.ask(mSession);
}

void BoardScreenController::undoToLastClearablePosition() {
  const size_t target = lastClearableStep();
  while (mSession.history().doneCount() > target && canUndo()) undoMove();
}

// ---- the solver -------------------------------------------------------------------------------------------

BoardSolver::Verdict BoardScreenController::solverVerdict() const {
  return mSession.verdict();
}

size_t BoardScreenController::lastClearableStep() const {
  return mSession.lastClearableStep();
}

bool BoardScreenController::isSolverBusy() const {
  return mSolver.busy();
}

void BoardScreenController::showStep(const MoveHistory::Step& step, bool undone) {
  unselectAllTiles();
  deanimateMovableTiles();
  mTiles.showStep(step, undone, [this](TileId id) { showFaceOf(id); });
  syncUnmatchedTiles();
  updateVisibility();
  setText(mTileStatText, std::to_string(mTiles.inPlay().size()));
  checkBoardState();
}

}  // namespace mahjong
