// Undo and redo: the history's steps put back on the model, and the tiles following it with the
// same care as they left: a tile taken back from a match fades in where it lay, a reshuffle taken
// back shows the faces it changed again.
#include "board/BoardScreenController.h"
#include "game_screen/GameUI.h"
#include "game_screen/NoMoreMovesDialog.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/input/InputLayer.h"
#include "platform/render/Renderer.h"
#include "tiles/TileController.h"
#include "ui/MessageDialogController.h"
#include "ui/YesNoDialogController.h"
#include "util/PlaySettings.h"

namespace mahjong {

bool BoardScreenController::acceptsUndoOrRedo() const {
  if (!isBoardReady() || mIsGameOver || isHelpDialogVisible || isOptionsBoardVisible()) return false;
  // The no-more-moves dialog offers undo as a way out of the dead end; any other dialog holds it.
  const bool deadEndUp = mNoMoreMovesDialog && mNoMoreMovesDialog->IsVisible();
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
  if (mNoMoreMovesDialog && mNoMoreMovesDialog->IsVisible()) mNoMoreMovesDialog->SlideToHide();
  const MoveHistory::Step* step = mSession.undo();
  if (!step) return;
  engine::Log::write("undo: ", step->changes.size(), " tiles back, ", mSession.history().doneCount(), " steps done");
  showStep(*step, true);
  afterMove();
}

void BoardScreenController::redoMove() {
  if (!canRedo()) return;
  if (mNoMoreMovesDialog && mNoMoreMovesDialog->IsVisible()) mNoMoreMovesDialog->SlideToHide();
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
  askSolver();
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
  return mSolver.worker && mSolver.worker->isBusy();
}

void BoardScreenController::askSolver() {
  if (!mSession.needsVerdict()) return;
  const size_t done = mSession.history().doneCount();
  if (!mSolver.worker) {
    mSolver.worker = std::make_unique<SolverWorker>();
    // A frame loop asleep in its idle wait wakes for the answer (an empty call is enough).
    mSolver.worker->onAnswer = [] { engine::MainThread::post([] {}); };
  }
  BoardSolver::Budget budget;
  budget.time = std::chrono::milliseconds(kSolverBudgetMilliseconds);
  mSolver.worker->ask(mSession.model(), ++mSolverTicket, budget);
  mSolverAskedStep = done;
}

void BoardScreenController::takeSolverAnswer() {
  if (!mSolver.worker) return;
  const std::optional<SolverWorker::Answer> answer = mSolver.worker->takeAnswer();
  if (!answer || answer->ticket != mSolverTicket) return;
  const BoardSolver::Result& r = answer->result;
  mSession.takeVerdict(mSolverAskedStep, r.verdict);
  engine::Log::write("solver: the position after ", mSolverAskedStep, " steps is ", BoardSolver::verdictName(r.verdict),
                     " (", r.positions, " positions, ", engine::roundToInt(r.milliseconds), " ms)");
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
  }
  syncUnmatchedTiles();
  updateVisibility();
  setText(mTileStatText, std::to_string(mUnmatchedTileControllersArray.size()));
  checkBoardState();
}

// ---- the bar, the notice ------------------------------------------------------------------------------------

int BoardScreenController::movesLeft() const {
  int n = 0;
  mSession.model().forEachFreePair([&n](TileId, TileId) {
    ++n;
    return false;
  });
  return n;
}

std::string BoardScreenController::countsText(int moves, int tiles) {
  return std::to_string(moves) + (moves == 1 ? " move" : " moves") + " \u00b7 " + std::to_string(tiles) +
         (tiles == 1 ? " tile" : " tiles");
}

bool BoardScreenController::showsLostBoardNotice() const {
  return mLostBoardNotice && mLostBoardNotice->activeSelf();
}

void BoardScreenController::showLostBoardNotice(bool show) {
  if (!mLostBoardNotice || mLostBoardNotice->activeSelf() == show) return;
  mLostBoardNotice->setActive(show);
  if (show) engine::Log::write("The board can no longer be cleared after ", mSession.history().doneCount(), " steps");
}

void BoardScreenController::refreshUndoAndCounts() {
  // The undo button is dimmed while there is nothing to take back (it still takes presses, which
  // do nothing), so that the row keeps its shape.
  const bool undoable = isBoardReady() && mSession.history().canUndo() && !mIsGameOver;
  const bool redoable = isBoardReady() && mSession.history().canRedo() && !mIsGameOver;
  for (auto [button, able, looks] : {std::tuple{mUndoButton.get(), undoable, &mUndoLooksEnabled},
                                     std::tuple{mRedoButton.get(), redoable, &mRedoLooksEnabled}}) {
    if (!button || able == *looks) continue;
    *looks = able;
    for (engine::SpriteRenderer* r : button->getComponentsInChildren<engine::SpriteRenderer>(true))
      r->color.a = able ? 1.0f : 0.4f;
  }

  // The counts, shown where the player wants them, or by default where the bar has room.
  if (mGameUI) {
    const bool wanted = PlaySettings::boardCounts().value_or(mGameUI->countsHaveRoomBesideTitle);
    const bool shown = wanted && isBoardReady() && !mIsGameOver;
    if (mGameUI->countsShown != shown) mGameUI->showCounts(shown);
    // Written only when the position changed, so that a frame of play allocates nothing for them.
    if (shown && mBoardCounts && (mCountsDirty || mCountsShown.empty())) {
      mCountsDirty = false;
      std::string text = countsText(movesLeft(), mSession.model().inPlayCount());
      if (text != mCountsShown) {
        mCountsShown = std::move(text);
        if (auto* mesh = mBoardCounts->getComponent<engine::TextMesh>()) mesh->setText(mCountsShown);
      }
    }
  }

  // The notice: a position found lost, while no dialog stands in front and the setting is on.
  const bool lost = solverVerdict() == BoardSolver::Verdict::Lost;
  const bool deadEndUp = mNoMoreMovesDialog && mNoMoreMovesDialog->IsVisible();
  showLostBoardNotice(lost && !deadEndUp && !mIsGameOver && isBoardReady() && PlaySettings::lostBoardNotice());
}

}  // namespace mahjong
