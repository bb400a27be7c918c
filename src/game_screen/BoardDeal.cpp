// The deal: every board is dealt backwards from a cleared board, so it can always be cleared.
//
// An attempt repeatedly picks two random free tiles, sets them aside and gives them equal faces;
// when every tile is set aside, the order of the pairs is a full solution. An attempt that runs
// into too few free tiles is thrown away and started again, up to 30 times. A reshuffle runs the
// same procedure on the tiles in play but swaps the faces already there instead of drawing new ones.
// The deal itself is BackwardsDeal's, on the board's model; this file paces it over frame steps
// and makes the tiles follow. The pairs are found on an empty-looking table in a few frames; then
// they are dealt the right way round: pair after pair drops into its place with its faces showing,
// the last pair set aside first (it lies lowest), lower layers first where the order allows, until
// the board the player plays stands complete. A tap during that finishes it at once.
#include <algorithm>
#include <cstdlib>

#include "audio/MusicManager.h"
#include "game_screen/BoardScreenController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "text/Texts.h"
#include "tiles/TileController.h"
#include "tiles/TileNames.h"
#include "ui/GameEventManager.h"
#include "util/LevelManager.h"
#include "util/ObjectNames.h"
#include "util/Util.h"

namespace mahjong {

namespace {
const std::vector<std::string> kNoNames;

// Every so many pairs, the sound of a tile set down.
constexpr int kPairsPerClick = 4;
// Pairs found per frame step while the table looks empty.
constexpr int kPairsPerStep = 24;
}  // namespace

// ---- the working lists ----------------------------------------------------------------------------------

void BoardScreenController::addUnmatchedTilesToShuffleArray() {
  engine::Log::write("addUnmatchedTilesToShuffleArray mTiles.inPlay().Count=", mTiles.inPlay().size());
  mDeal.takeTilesInPlay(dealModel());
  mToBeShuffledTileControllesArray.clear();
  for (TileId id : mDeal.workingTiles()) mToBeShuffledTileControllesArray.emplace_back(tileOf(id));
}

void BoardScreenController::addShuffleArrayToUnmatchedTilesArray() {
  engine::Log::write("addShuffleArrayToUnmatchedTilesArray mToBeShuffledTileControllesArray.Count=",
                     mToBeShuffledTileControllesArray.size());
  mDeal.returnWorkingTilesToPlay(dealModel());
  syncUnmatchedTiles();
}

// ---- faces ------------------------------------------------------------------------------------------------

const engine::SpriteRef* BoardScreenController::faceSprite(int frame) const {
  if (!tileSpritesSet || frame < 0 || frame >= static_cast<int>(tileSpritesSet->sprites.size())) return nullptr;
  return &tileSpritesSet->sprites[static_cast<size_t>(frame)];
}

void BoardScreenController::showFaceOf(TileId id) {
  TileController* tile = tileOf(id);
  if (!tile) return;
  const TileState& s = mSession.model().state(id);
  tile->SetImageOffset(tileSpritesSet ? tileSpritesSet->paddingPixels : 0);
  const engine::SpriteRef* sprite = faceSprite(s.picture);
  tile->setFaceValue(mSession.model().faceValue(s.face), s.picture, false, sprite ? *sprite : engine::SpriteRef());
}

BackwardsDeal::Options BoardScreenController::dealOptions() const {
  BackwardsDeal::Options o;
  o.initial = mIsInitialShuffle;
  o.boardNumber = mCurrentBoardLevel;
  o.names = tileNames ? &tileNames->names : &kNoNames;
  o.pictureCount = tileSpritesSet ? static_cast<int>(tileSpritesSet->sprites.size()) : 0;
  return o;
}

// ---- an attempt ---------------------------------------------------------------------------------------------

void BoardScreenController::beginShufflingBoard() {
  if (skipShuffleDebug) {
    debugDeal();
    return;
  }
  mDialogs.hideDeadEnd(true);
  deanimateMovableTiles();
  clearPairsArray();
  mDeal.beginAttempt(dealModel(), mDealRandom, dealOptions());
  syncUnmatchedTiles();
  // The table is cleared at once: the pairs come onto it once they are found.
  for (const auto& t : mTiles.inPlay()) {
    t->setMatched(false);
    t->makeFaceVisible();
    t->setVisible(false);
  }
  stopRoutine("onEnterFrameWhileCreatingBoard");
  stopRoutine("onEnterFrameWhileArrangingTiles");
  engine::Application::setTargetFrameRate(LevelManager::QUICKJOB_FRAME_RATE);
  startRoutine("onEnterFrameWhileArrangingTiles", onEnterFrameWhileArrangingTiles());
}

BoardScreenController::PairStep BoardScreenController::formOnePair() {
  const bool debug = LevelManager::DEBUG_MODE;
  const size_t unmatched = mTiles.inPlay().size();
  const BackwardsDeal::PairStep step = mDeal.formPair(dealModel(), mDealRandom);
  // The model draws without a log; the debug mode gets the step's figures when it is over.
  if (debug)
    engine::Log::write("onEnterFrameWhileArrangingTiles, there are ", unmatched, " pieces unmatched and ", step.movable,
                       " movable; numberOfTries=", step.tries);
  if (step.first != kNoTile) {
    // The tiles follow the model: the pair is set aside, and its faces (or the swapped ones) show.
    TileController* t1 = tileOf(step.first);
    TileController* t2 = tileOf(step.second);
    syncUnmatchedTiles();
    for (TileController* t : {t1, t2}) {
      if (!t) continue;
      t->makeInvisible();
      t->setMatchedWhileGeneratingBoard();
    }
    mPairsArray.push_back({t1, t2});
    if (step.result == BackwardsDeal::PairStep::Result::Broken) {
      failConstruction({step.error});
      return PairStep::Broken;
    }
    if (mIsInitialShuffle) {
      showFaceOf(step.first);
      showFaceOf(step.second);
      if (debug)
        engine::Log::write("################################# setting face value to ",
                           mSession.model().faceValue(mSession.model().state(step.first).face));
    } else if (step.swapped != kNoTile) {
      showFaceOf(step.second);
      showFaceOf(step.swapped);
    }
  }
  if (debug) {
    const bool a = !step.found && step.movable <= 2, b = step.movable < 10 && step.tries > 50;
    engine::Log::write("(hasFoundTwoMovableTiles==false && arrayOfMovableTiles.Count <= 2)=", a);
    engine::Log::write("(arrayOfMovableTiles.length<10 && numberOfTries>50)=", b);
    engine::Log::write(
        "(hasFoundTwoMovableTiles==false && arrayOfMovableTiles.Count <= 2) || (arrayOfMovableTiles.Count<10 && "
        "numberOfTries>50)=",
        a || b);
  }
  return step.result == BackwardsDeal::PairStep::Result::Failed ? PairStep::Failed : PairStep::Formed;
}

engine::Routine BoardScreenController::onEnterFrameWhileArrangingTiles() {
  for (;;) {
    int pairCounter = 0;
    bool sawEmptyList = false;
    for (;;) {
      if (mSession.model().inPlayCount() == 0) {
        sawEmptyList = true;  // the step ends here; the next one finishes the pairing
        break;
      }
      const PairStep step = formOnePair();
      if (step == PairStep::Broken) co_return;  // stays generating, as a broken face set always has
      if (step == PairStep::Failed) {
        if (LevelManager::DEBUG_MODE) engine::Log::write("RESHUFFLING");
        engine::Log::write("mNumberOfFailedReshuffleAttempts=", mNumberOfFailedReshuffleAttempts);
        ++mNumberOfFailedReshuffleAttempts;
        if (mNumberOfFailedReshuffleAttempts >= MAX_FAILED_RESHUFFLE_ATTEMPTS) {
          giveUpDealing();
          co_return;
        }
        addShuffleArrayToUnmatchedTilesArray();
        beginShufflingBoard();  // stops this routine and starts a fresh attempt
        co_return;
      }
      if (++pairCounter == kPairsPerStep) break;
    }
    co_await engine::nextFrame();
    if (sawEmptyList) {
      finishPairing();
      co_return;
    }
  }
}

void BoardScreenController::finishPairing() {
  mDeal.finishAttempt(dealModel());
  for (const auto& t : mToBeShuffledTileControllesArray) {
    if (!t) continue;
    t->setVisible(true);
    t->setMatched(false);
    t->setVisible(false);
  }
  syncUnmatchedTiles();
  mCachingCount = 0;
  updateVisibility();
  for (const auto& t : mToBeShuffledTileControllesArray)
    if (t) t->setVisible(false);
  stopRoutine("onEnterFrameWhileArrangingTiles");
  stopRoutine("onEnterFrameWhileCachingAfterArrangingTiles");
  stopRoutine("onEnterFrameWhileDealingPairs");
  startRoutine("onEnterFrameWhileDealingPairs", onEnterFrameWhileDealingPairs());
}

engine::Routine BoardScreenController::onEnterFrameWhileDealingPairs() {
  mDealAnimation.begin(mSession.model(), mTiles, mPairsArray, tileHeight());
  // The dealing or shuffling card goes as the first pairs come.
  for (engine::SceneObject* card : {mLoaderMovieClip.get(), mDialogs.shufflingCard()})
    if (card && card->activeSelf()) engine::Tweens::scale(*card, {0, 0, 1}, 0.25f).ease(engine::Ease::InBack);
  const double start = engine::Time::timeExact();
  bool tapped = false;
  while (!mDealAnimation.allLanded()) {
    // A tap (or OK) deals the rest at once: the whole board, never a part of it.
    if (mDealAnimation.landedCount() > 0 &&
        (engine::Input::getMouseButtonDown(0) || engine::Input::getKeyDown(engine::Key::Return))) {
      tapped = true;
      break;
    }
    mDealAnimation.dropDue(engine::Time::timeExact() - start, [this](size_t before) {
      if (before % kPairsPerClick == 0) playSound(before % (2 * kPairsPerClick) == 0 ? click1aSound : click1bSound);
    });
    co_await engine::nextFrame();
  }
  if (!tapped) co_await engine::waitForSeconds(DealAnimation::kDropSeconds);
  // Every tile on its place, whatever the frames did.
  mDealAnimation.landAll();
  stopRoutine("onEnterFrameWhileCachingAfterArrangingTiles");
  startRoutine("onEnterFrameWhileCachingAfterArrangingTiles", onEnterFrameWhileCachingAfterArrangingTiles());
}

// ---- the hand-over to play ----------------------------------------------------------------------------------------

engine::Routine BoardScreenController::onEnterFrameWhileCachingAfterArrangingTiles() {
  co_await engine::waitForSeconds(0.01f);
  for (;;) {
    const int size = static_cast<int>(mTiles.inPlay().size());
    if (mCachingCount > size + 2) {
      finishHandOver();
      co_return;
    }
    if (mCachingCount < size) {
      const int last = std::min(mCachingCount + 10, size - 1);
      for (int k = mCachingCount; k <= last; ++k)
        if (auto& t = mTiles.inPlay()[static_cast<size_t>(k)]) t->setReadyForCaching(true);
      mCachingCount = last + 1;
    } else {
      ++mCachingCount;
    }
    co_await engine::waitForSeconds(0.01f);
  }
}

void BoardScreenController::finishHandOver() {
  engine::Application::setTargetFrameRate(LevelManager::FRAME_RATE);
  GameEventManager::TriggerBoardCreated();
  if (mLoaderMovieClip) {
    playSound(startGameSound);
    mLoaderMovieClip->setActive(false);
    scene().destroy(*mLoaderMovieClip);
    mLoaderMovieClip.reset();
  }
  if (auto* music = MusicManager::GetInstance()) music->FadeOutMusic();
  mIsGeneratingBoard = false;
  const bool wasFirstDeal = mIsInitialShuffle;
  if (wasFirstDeal) {
    const int best = LevelManager::GetBestTimeMiliseconds(mCurrentBoardLevel);
    mPreviousBestTimeString =
        best != 0 ? Texts::format("bar.best", {{"time", Util::GetTimeTextFromSeconds(static_cast<float>(best / 1000))}})
                  : "";
    // Play begins: the clock starts (a game carried on keeps its clock).
    mSession.startPlay(nowMilliseconds());
  } else {
    // A reshuffle is a step of its own: undoing it gives back the faces it changed.
    if (mSession.shuffling()) {
      mSession.finishShuffle();
      afterMove();
    }
    if (!isThereAnyMoreMove()) checkBoardState();
  }
  mDialogs.hideShuffling();
  mIsInitialShuffle = false;
  updateVisibility();
  stopRoutine("onEnterFrameWhileCachingAfterArrangingTiles");
  onZoomOutButtonClicked();
  for (int l = 0; l < mNumberOfLayers; ++l) {
    int n = 0;
    for (const auto& t : mTiles.all())
      if (t && t->getLayerIndex() == l) ++n;
    engine::Log::write("layer ", l, " has ", n, " tiles");
  }
  setText(mTileStatText, std::to_string(mTiles.inPlay().size()));
  UpdateTime();
  mBoardCreationStep = BOARD_CREATION_STEP_DONE;
  // The options dialog names the deal, on two lines beside its title.
  if (engine::SceneObject* number = scene().findIncludingInactive(names::kOptionsDialog))
    if (engine::SceneObject* text = number->findInDescendants(names::kGameNumberText))
      if (auto* mesh = text->getComponent<engine::TextMesh>()) mesh->setText(dealTitle("\n"));
  // A fresh deal becomes the game in progress (a reshuffle was saved as the step it is).
  if (wasFirstDeal && !mWasResumed) saveGameInProgress();
  if (mWasResumed) mSolver.ask(mSession);
  // A game carried on with no tile in play (left in the moment its last pair went) is won.
  if (wasFirstDeal && mSession.won()) {
    storeWin();
    checkBoardState();
  }
}

void BoardScreenController::giveUpDealing() {
  mHasGivenUp = true;
  mIsGeneratingBoard = false;
  mDialogs.hideShuffling();
  setActive(mUndoOnNoMoreMovesButton, mSession.history().canUndo());
  mDialogs.showDeadEnd();
  stopRoutine("onEnterFrameWhileCachingAfterArrangingTiles");
  if (mLoaderMovieClip) {
    playSound(startGameSound);
    mLoaderMovieClip->setActive(false);
  }
  engine::Log::write("BoardScreenController gave up dealing after ", mNumberOfFailedReshuffleAttempts,
                     " failed attempts");
}

void BoardScreenController::debugDeal() {
  mDeal.dealInListOrder(dealModel(), tileNames ? tileNames->names : kNoNames);
  for (TileId id : mDeal.workingTiles()) {
    TileController* t = tileOf(id);
    if (!t) continue;
    showFaceOf(id);
    t->setMatched(false);
    t->makeFaceVisible();
  }
  startRoutine("onEnterFrameWhileCachingAfterArrangingTiles", onEnterFrameWhileCachingAfterArrangingTiles());
}

// ---- the shuffle button --------------------------------------------------------------------------------------------

void BoardScreenController::onShuffleButtonClicked() {
  engine::Log::write("onShuffleButtonClicked mIsGeneratingBoard=", mIsGeneratingBoard);
  if (mIsGeneratingBoard) return;
  if (mTiles.inPlay().size() > 2 && !hudShuffleButtonCanShuffle()) {
    playSound(noMoreHintSound);
    mDialogs.showMessage(Texts::get("dialog.no_shuffles"));
    return;
  }
  mDialogs.hideDeadEnd();
  if (mTiles.inPlay().empty()) return;
  for (int i = 0; i < 2; ++i) hideTileHighlights(i);
  if (TileController* selected = selectedTile()) selected->setTileAsSelected(false, false);
  // Two stacked tiles leave nothing to deal: the shuffle is still taken.
  if (mTiles.inPlay().size() == 2 && isOverlappingY(mTiles.inPlay()[0].get(), mTiles.inPlay()[1].get())) {
    mSession.spendShuffle();
    showDeadEndDialog();
    return;
  }
  mSession.beginShuffle(true);
  showPenalty(PlaySession::kShufflePenaltyMilliseconds / 1000);
  mNumberOfFailedReshuffleAttempts = 0;
  mDealRandom = DealRandom(DealRandom::reshuffleSeed(mSession.gameNumber(), mSession.shufflesDone()));
  addUnmatchedTilesToShuffleArray();
  addShuffleArrayToUnmatchedTilesArray();
  mDialogs.showShuffling();
  mIsGeneratingBoard = true;
  beginShufflingBoard();
}

}  // namespace mahjong
