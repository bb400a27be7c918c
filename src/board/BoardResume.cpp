// The game in progress: written into the store after every move, laid back on the board when
// the player carries on, and dropped with a log line when it no longer fits its board.
#include "board/BoardScreenController.h"
#include "board/SavedPosition.h"
#include "game_screen/HintButton.h"
#include "game_screen/ShuffleButton.h"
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

int BoardScreenController::clockNowMiliseconds() const {
  if (mIsGeneratingBoard || mIsGameOver) return mGameLengthMiliseconds;
  const int now = engine::roundToInt(engine::Time::timeExact() * 1000);
  const int delta = engine::roundToInt(static_cast<double>(now) - mLastTimeMiliseconds);
  return mGameLengthMiliseconds + delta * (mShouldShowMovableTiles ? 2 : 1);
}

void BoardScreenController::saveGameInProgress() {
  if (!isBoardReady() || mIsGameOver || mModel.tileCount() == 0) return;
  auto& s = store();
  s.setString(GameInProgress::kBoard, LevelManager::levelKey(mCurrentBoardLevel, ""));
  s.setString(GameInProgress::kLayout, GameInProgress::layoutHash(xmlStringData));
  s.setInt(GameInProgress::kGame, static_cast<int>(mGameNumber));
  s.setString(GameInProgress::kDifficulty, DealDifficulty::name(mDifficulty));
  s.setString(GameInProgress::kPosition, SavedPosition::write(mModel));
  // Only the steps that changed are written: the one a move added, and none of those it dropped.
  const auto& steps = mHistory.steps();
  const int count = static_cast<int>(steps.size());
  for (int i = 0; i < count; ++i) {
    const std::string key = GameInProgress::stepKey(i);
    std::string text = SavedPosition::writeStep(steps[static_cast<size_t>(i)]);
    if (s.getString(key) != text) s.setString(key, std::move(text));
  }
  for (int i = count; i < mSavedStepCount; ++i) s.deleteKey(GameInProgress::stepKey(i));
  mSavedStepCount = count;
  s.setInt(GameInProgress::kSteps, count);
  s.setInt(GameInProgress::kDone, static_cast<int>(mHistory.doneCount()));
  s.setInt(GameInProgress::kClock, clockNowMiliseconds());
  if (mHintButton) s.setInt(GameInProgress::kHints, mHintButton->numOfRemainingHint);
  if (mShuffleButton) s.setInt(GameInProgress::kShuffles, mShuffleButton->numOfRemainingShuffles);
  s.setInt(GameInProgress::kFreeTilesShown, mShouldShowMovableTiles ? 1 : 0);
  s.flush();
}

void BoardScreenController::saveClock() {
  if (!isBoardReady() || mIsGameOver || !GameInProgress::existsFor(mCurrentBoardLevel)) return;
  store().setInt(GameInProgress::kClock, clockNowMiliseconds());
}

void BoardScreenController::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) saveClock();  // the engine flushes the store when focus goes
}

void BoardScreenController::OnApplicationQuit() {
  saveClock();
  ScreenController::OnApplicationQuit();
}

void BoardScreenController::OnDestroy() {
  // Leaving the scene (quit, the back key, another board): the clock as it stands.
  if (isBoardReady() && !mIsGameOver && GameInProgress::existsFor(mCurrentBoardLevel)) {
    saveClock();
    store().flush();
  }
}

bool BoardScreenController::readGameInProgress(std::string& why) {
  auto& s = store();
  if (!GameInProgress::existsFor(mCurrentBoardLevel)) {
    why = "it is of another board (" + GameInProgress::savedBoard() + ")";
    return false;
  }
  if (s.getString(GameInProgress::kLayout) != GameInProgress::layoutHash(xmlStringData)) {
    why = "the board's layout has changed since";
    return false;
  }
  const int game = s.getInt(GameInProgress::kGame);
  if (game < 1 || static_cast<uint32_t>(game) > kMaxGameNumber) {
    why = "its game number " + std::to_string(game) + " is out of range";
    return false;
  }
  BoardModel model = mModel;
  SavedPosition reader;
  if (auto e = reader.read(s.getString(GameInProgress::kPosition), model)) {
    why = *e;
    return false;
  }
  const int count = s.getInt(GameInProgress::kSteps, -1), done = s.getInt(GameInProgress::kDone, -1);
  if (count < 0 || done < 0 || done > count) {
    why = "its count of steps is damaged";
    return false;
  }
  std::vector<MoveHistory::Step> steps(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    if (auto e = reader.readStep(s.getString(GameInProgress::stepKey(i)), model, steps[static_cast<size_t>(i)])) {
      why = "step " + std::to_string(i) + ": " + *e;
      return false;
    }
  // The steps done, taken back one by one from the position, must each find its tiles as it
  // left them; otherwise the history is not of this position.
  BoardModel walk = model;
  for (int i = done; i-- > 0;)
    for (const MoveHistory::Change& c : steps[static_cast<size_t>(i)].changes) {
      if (!(walk.state(c.tile) == c.after)) {
        why = "step " + std::to_string(i) + " does not lead to the position";
        return false;
      }
      walk.setState(c.tile, c.before);
    }
  mModel = std::move(model);
  mHistory.assign(std::move(steps), static_cast<size_t>(done));
  mSavedStepCount = count;
  mGameNumber = static_cast<uint32_t>(game);
  // (Games saved before deals had a difficulty were Standard deals.)
  mDifficulty = DealDifficulty::parse(s.getString(GameInProgress::kDifficulty)).value_or(Difficulty::Standard);
  return true;
}

bool BoardScreenController::restoreGameInProgress() {
  if (GameInProgress::savedBoard().empty()) return false;
  std::string why;
  if (!readGameInProgress(why)) {
    engine::Log::write("The saved game does not fit board ", mCurrentBoardLevel, " any more (", why,
                       "); it is dropped and the board starts fresh");
    GameInProgress::discard();
    return false;
  }
  auto& s = store();
  engine::Log::write("Carrying on game ", mGameNumber, " of board ", mCurrentBoardLevel, " after ",
                     mHistory.doneCount(), " steps");
  mWasResumed = true;
  mResumedClock = std::max(0, s.getInt(GameInProgress::kClock));
  if (mHintButton && !mHintButton->isUnlimited) mHintButton->setRemainingHints(s.getInt(GameInProgress::kHints));
  for (ShuffleButton* button : {mShuffleButton.get(), mShuffleOnNoMoreMovesButton.get()})
    if (button && !button->isUnlimited)
      button->setNumberOfRemainingShuffles(
          std::clamp(s.getInt(GameInProgress::kShuffles), 0, DEFAULT_NUMBER_OF_SHUFFLES));
  if (s.getInt(GameInProgress::kFreeTilesShown) == 1) {
    onShowMovableButtonClicked();
  } else {
    onHideMovableButtonClicked();
  }
  // The solver's knowledge: the start and every reshuffle can be cleared by their making.
  mVerdicts.assign(mHistory.doneCount() + 1, BoardSolver::Verdict::Unknown);
  mVerdicts[0] = BoardSolver::Verdict::Clearable;
  for (size_t i = 0; i < mHistory.doneCount(); ++i)
    if (mHistory.steps()[i].kind == MoveHistory::Kind::Shuffle) mVerdicts[i + 1] = BoardSolver::Verdict::Clearable;

  // The tiles take the position: faces, and the matched ones set aside unseen.
  const BoardPosition position = mModel.position();
  for (TileId id = 0; id < mModel.tileCount(); ++id) {
    TileController* tile = tileOf(id);
    if (!tile) continue;
    showFaceOf(id);
    if (position.tiles[static_cast<size_t>(id)].inPlay) {
      tile->setMatched(false);
      tile->makeFaceVisible();
    } else {
      tile->setMatchedWhileGeneratingBoard();
      tile->makeInvisible();
    }
  }
  mModel.setPosition(position);
  syncUnmatchedTiles();
  mCachingCount = 0;
  updateVisibility();
  startRoutine("onEnterFrameWhileCachingAfterArrangingTiles", onEnterFrameWhileCachingAfterArrangingTiles());
  return true;
}

}  // namespace mahjong
