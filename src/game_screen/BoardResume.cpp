// The game in progress: written into the store after every move, laid back on the board when
// the player carries on, and dropped with a log line when it no longer fits its board.
#include "game_screen/BoardScreenController.h"
#include "game_screen/StoreForSession.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/KeyValueStore.h"
#include "tiles/TileController.h"
#include "util/GameInProgress.h"
#include "util/LevelManager.h"

namespace mahjong {

namespace {
engine::KeyValueStore& store() {
  return engine::KeyValueStore::instance();
}
}  // namespace

int BoardScreenController::nowMilliseconds() {
  return engine::roundToInt(engine::Time::timeExact() * 1000);
}

void BoardScreenController::saveGameInProgress() {
  if (!isBoardReady() || mIsGameOver || mSession.model().tileCount() == 0) return;
  // The deal's difficulty goes into the same transaction as the session's save.
  store().setString(GameInProgress::kDifficulty, DealDifficulty::name(mDifficulty));
  StoreForSession s(store());
  mSession.save(s, nowMilliseconds());
}

void BoardScreenController::saveClock() {
  if (!isBoardReady() || mIsGameOver) return;
  StoreForSession s(store());
  mSession.saveClock(s, nowMilliseconds());
}

void BoardScreenController::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) saveClock();  // the engine flushes the store when focus goes
}

void BoardScreenController::onQuit() {
  saveClock();
}

void BoardScreenController::OnDestroy() {
  mSession.removeListener(&mBar);
  // Leaving the scene (quit, the back key, another board): the clock as it stands.
  if (isBoardReady() && !mIsGameOver && GameInProgress::existsFor(mCurrentBoardLevel)) {
    saveClock();
    store().flush();
  }
}

bool BoardScreenController::restoreGameInProgress() {
  if (GameInProgress::savedBoard().empty()) return false;
  StoreForSession s(store());
  if (auto why = mSession.restore(s, mSession.game(), kMaxGameNumber)) {
    engine::Log::write("The saved game does not fit board ", mCurrentBoardLevel, " any more (", *why,
                       "); it is dropped and the board starts fresh");
    GameInProgress::discard();
    return false;
  }
  // (Games saved before deals had a difficulty were Standard deals.)
  mDifficulty = DealDifficulty::parse(store().getString(GameInProgress::kDifficulty)).value_or(Difficulty::Standard);
  engine::Log::write("Carrying on game ", mSession.gameNumber(), " of board ", mCurrentBoardLevel, " after ",
                     mSession.history().doneCount(), " steps");
  mWasResumed = true;
  if (mSession.freeTilesShown()) {
    onShowMovableButtonClicked();
  } else {
    onHideMovableButtonClicked();
  }

  // The tiles take the position: faces, and the matched ones set aside unseen.
  const BoardModel& model = mSession.model();
  for (TileId id = 0; id < model.tileCount(); ++id) {
    TileController* tile = tileOf(id);
    if (!tile) continue;
    showFaceOf(id);
    if (model.state(id).inPlay) {
      tile->setMatched(false);
      tile->makeFaceVisible();
    } else {
      tile->setMatchedWhileGeneratingBoard();
      tile->makeInvisible();
    }
  }
  syncUnmatchedTiles();
  mCachingCount = 0;
  updateVisibility();
  startRoutine("onEnterFrameWhileCachingAfterArrangingTiles", onEnterFrameWhileCachingAfterArrangingTiles());
  return true;
}

}  // namespace mahjong
