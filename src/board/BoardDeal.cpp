// The deal: every board is dealt backwards from a cleared board, so it can always be cleared.
//
// An attempt repeatedly picks two random free tiles, sets them aside and gives them equal faces;
// when every tile is set aside, the order of the pairs is a full solution. An attempt that runs
// into too few free tiles is thrown away and started again, up to 30 times. A reshuffle runs the
// same procedure on the tiles in play but swaps the faces already there instead of drawing new ones.
#include "audio/MusicManager.h"
#include "board/BoardScreenController.h"
#include "game_screen/NoMoreMovesDialog.h"
#include "game_screen/ShuffleButton.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "progression/LevelManager.h"
#include "tiles/TileController.h"
#include "tiles/TileNames.h"
#include "ui/GameEventManager.h"
#include "ui/MessageDialogController.h"
#include "util/Util.h"

namespace mahjong {

namespace {
const std::vector<std::string> kNoNames;
}

// ---- the working lists ----------------------------------------------------------------------------------

void BoardScreenController::addUnmatchedTilesToShuffleArray() {
  mToBeShuffledTileControllesArray.clear();
  engine::Log::write("addUnmatchedTilesToShuffleArray mUnmatchedTileControllersArray.Count=",
                     mUnmatchedTileControllersArray.size());
  for (const auto& t : mUnmatchedTileControllersArray)
    if (t && !t->isMatched()) mToBeShuffledTileControllesArray.push_back(t);
}

void BoardScreenController::addShuffleArrayToUnmatchedTilesArray() {
  mUnmatchedTileControllersArray.clear();
  engine::Log::write("addShuffleArrayToUnmatchedTilesArray mToBeShuffledTileControllesArray.Count=",
                     mToBeShuffledTileControllesArray.size());
  for (const auto& t : mToBeShuffledTileControllesArray) mUnmatchedTileControllersArray.push_back(t);
}

// ---- faces ------------------------------------------------------------------------------------------------

bool BoardScreenController::drawFacePair(const std::vector<std::string>& names, int& index, FacePairDraw& out) {
  const int count = static_cast<int>(names.size());
  if (count == 0) return false;
  if (index >= count) index = 0;
  out.first = index;
  const std::string& face = names[static_cast<size_t>(index)];
  if (face == "season" || face == "plant") ++index;
  // A two-picture entry at the very end of the list has no second picture.
  if (index >= count) return false;
  out.second = index;
  ++index;
  return true;
}

const engine::SpriteRef* BoardScreenController::faceSprite(int frame) const {
  if (!tileSpritesSet || frame < 0 || frame >= static_cast<int>(tileSpritesSet->sprites.size())) return nullptr;
  return &tileSpritesSet->sprites[static_cast<size_t>(frame)];
}

void BoardScreenController::giveFace(TileController& tile, const std::string& value, int frame) {
  tile.SetImageOffset(tileSpritesSet ? tileSpritesSet->paddingPixels : 0);
  const engine::SpriteRef* sprite = faceSprite(frame);
  tile.setFaceValue(value, frame, false, sprite ? *sprite : engine::SpriteRef());
}

// ---- an attempt ---------------------------------------------------------------------------------------------

void BoardScreenController::beginShufflingBoard() {
  if (skipShuffleDebug) {
    debugDeal();
    return;
  }
  if (mNoMoreMovesDialog) mNoMoreMovesDialog->SlideToHideNow();
  deanimateMovableTiles();
  clearPairsArray();
  const auto& names = tileNames ? tileNames->names : kNoNames;
  mCurrentCreatorTileIndex = 0;
  if (mCurrentBoardLevel > 2 && mUnmatchedTileControllersArray.size() != 144)
    mCurrentCreatorTileIndex = engine::Random::range(0, static_cast<int>(names.size()) / 2);
  mCreatorTileIndexAtStart = mCurrentCreatorTileIndex;
  mUnmatchedTileControllersArray.clear();
  for (const auto& t : mToBeShuffledTileControllesArray) {
    if (!t) continue;
    t->setMatched(false);
    mUnmatchedTileControllersArray.push_back(t);
    t->makeFaceVisible();
  }
  stopRoutine("onEnterFrameWhileCreatingBoard");
  stopRoutine("onEnterFrameWhileArrangingTiles");
  engine::Application::setTargetFrameRate(LevelManager::QUICKJOB_FRAME_RATE);
  startRoutine("onEnterFrameWhileArrangingTiles", onEnterFrameWhileArrangingTiles());
}

BoardScreenController::PairStep BoardScreenController::formOnePair() {
  const bool debug = LevelManager::DEBUG_MODE;
  std::vector<TileController*> movable = getArrayOfMovableTiles();
  const int n = static_cast<int>(movable.size());
  bool found = false;
  int tries = 0;
  if (debug)
    engine::Log::write("onEnterFrameWhileArrangingTiles, there are ", mUnmatchedTileControllersArray.size(),
                       " pieces unmatched and ", n, " movable");
  while (tries <= 99 && n >= 2 && !found) {
    if (n == 2 && isOverlappingY(movable[0], movable[1])) tries = 2000;
    const int i = engine::Random::range(0, n);
    const int j = engine::Random::range(0, n);
    ++tries;
    if (debug)
      engine::Log::write("onEnterFrameWhileArrangingTiles, numberOfTries=", tries, " trying to match tile ", i,
                         " with tile ", j);
    if (i == j || !canTileBeMoved(movable[static_cast<size_t>(i)]) || !canTileBeMoved(movable[static_cast<size_t>(j)]))
      continue;
    found = true;
    TileController* t1 = movable[static_cast<size_t>(i)];
    TileController* t2 = movable[static_cast<size_t>(j)];
    std::erase_if(mUnmatchedTileControllersArray,
                  [&](const engine::Ref<TileController>& t) { return t.get() == t1 || t.get() == t2; });
    t1->makeInvisible();
    t2->makeInvisible();
    t1->setMatchedWhileGeneratingBoard();
    t2->setMatchedWhileGeneratingBoard();
    mPairsArray.push_back({t1, t2});
    if (mIsInitialShuffle) {
      const auto& names = tileNames ? tileNames->names : kNoNames;
      FacePairDraw draw;
      if (!drawFacePair(names, mCurrentCreatorTileIndex, draw) || !faceSprite(draw.first) || !faceSprite(draw.second)) {
        failConstruction({"the face list or the face set has no entry " + std::to_string(draw.second) + " (" +
                          std::to_string(names.size()) + " names, " +
                          std::to_string(tileSpritesSet ? tileSpritesSet->sprites.size() : 0) + " pictures)"});
        return PairStep::Broken;
      }
      const std::string face = names[static_cast<size_t>(draw.first)];
      giveFace(*t1, face, draw.first);
      giveFace(*t2, face, draw.second);
      if (debug) engine::Log::write("################################# setting face value to ", face);
    } else {
      for (const auto& x : mUnmatchedTileControllersArray) {
        if (!x || x->getFaceValue() != t1->getFaceValue()) continue;
        const std::string t2Value = t2->getFaceValue();
        const int t2Frame = t2->getFaceValueFrameNumber();
        giveFace(*t2, x->getFaceValue(), x->getFaceValueFrameNumber());
        giveFace(*x, t2Value, t2Frame);
        break;
      }
    }
  }
  if (debug) {
    const bool a = !found && n <= 2, b = n < 10 && tries > 50;
    engine::Log::write("(hasFoundTwoMovableTiles==false && arrayOfMovableTiles.Count <= 2)=", a);
    engine::Log::write("(arrayOfMovableTiles.length<10 && numberOfTries>50)=", b);
    engine::Log::write(
        "(hasFoundTwoMovableTiles==false && arrayOfMovableTiles.Count <= 2) || (arrayOfMovableTiles.Count<10 && "
        "numberOfTries>50)=",
        a || b);
  }
  if ((!found && n <= 2) || (n < 10 && tries > 50)) return PairStep::Failed;
  return PairStep::Formed;
}

engine::Routine BoardScreenController::onEnterFrameWhileArrangingTiles() {
  for (;;) {
    int pairCounter = 0;
    bool sawEmptyList = false;
    for (;;) {
      if (mUnmatchedTileControllersArray.empty()) {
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
      if (++pairCounter == 3) break;
    }
    co_await engine::waitForSeconds(0.1f);
    if (sawEmptyList) {
      finishPairing();
      co_return;
    }
  }
}

void BoardScreenController::finishPairing() {
  for (const auto& t : mToBeShuffledTileControllesArray) {
    if (!t) continue;
    t->setVisible(true);
    t->setMatched(false);
    t->setVisible(false);
    mUnmatchedTileControllersArray.push_back(t);
  }
  mCachingCount = 0;
  updateVisibility();
  for (const auto& t : mToBeShuffledTileControllesArray)
    if (t) t->setVisible(false);
  stopRoutine("onEnterFrameWhileArrangingTiles");
  stopRoutine("onEnterFrameWhileCachingAfterArrangingTiles");
  startRoutine("onEnterFrameWhileCachingAfterArrangingTiles", onEnterFrameWhileCachingAfterArrangingTiles());
}

// ---- the hand-over to play ----------------------------------------------------------------------------------------

engine::Routine BoardScreenController::onEnterFrameWhileCachingAfterArrangingTiles() {
  co_await engine::waitForSeconds(0.01f);
  for (;;) {
    const int size = static_cast<int>(mUnmatchedTileControllersArray.size());
    if (mCachingCount > size + 2) {
      finishHandOver();
      co_return;
    }
    if (mCachingCount < size) {
      const int last = std::min(mCachingCount + 10, size - 1);
      for (int k = mCachingCount; k <= last; ++k)
        if (auto& t = mUnmatchedTileControllersArray[static_cast<size_t>(k)]) t->setReadyForCaching(true);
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
    mStartTimeMiliseconds = engine::roundToInt(engine::Time::timeExact() * 1000);
    mLastTimeMiliseconds = static_cast<float>(mStartTimeMiliseconds);
    const int best = LevelManager::GetBestTimeMiliseconds(mCurrentBoardLevel);
    mPreviousBestTimeString =
        best != 0 ? "(BEST: " + Util::GetTimeTextFromSeconds(static_cast<float>(best / 1000)) + ")" : "";
  } else if (!isThereAnyMoreMove()) {
    checkBoardState();
  }
  if (!wasFirstDeal && mShufflingDialog) mShufflingDialog->SlideToHide();
  mIsInitialShuffle = false;
  updateVisibility();
  stopRoutine("onEnterFrameWhileCachingAfterArrangingTiles");
  onZoomOutButtonClicked();
  for (int l = 0; l < mNumberOfLayers; ++l) {
    int n = 0;
    for (const auto& t : mAllTileControllersArray)
      if (t && t->getLayerIndex() == l) ++n;
    engine::Log::write("layer ", l, " has ", n, " tiles");
  }
  setText(mTileStatText, std::to_string(mUnmatchedTileControllersArray.size()));
  UpdateTime();
  mBoardCreationStep = BOARD_CREATION_STEP_DONE;
}

void BoardScreenController::giveUpDealing() {
  mHasGivenUp = true;
  mIsGeneratingBoard = false;
  if (mShufflingDialog) mShufflingDialog->SlideToHideNow();
  if (mNoMoreMovesDialog) mNoMoreMovesDialog->SlideToShow();
  stopRoutine("onEnterFrameWhileCachingAfterArrangingTiles");
  if (mLoaderMovieClip) {
    playSound(startGameSound);
    mLoaderMovieClip->setActive(false);
  }
  engine::Log::write("BoardScreenController gave up dealing after ", mNumberOfFailedReshuffleAttempts,
                     " failed attempts");
}

void BoardScreenController::debugDeal() {
  const auto& names = tileNames ? tileNames->names : kNoNames;
  mCurrentCreatorTileIndex = 0;
  for (const auto& t : mToBeShuffledTileControllesArray) {
    if (!t || names.empty()) continue;
    const int k = mCurrentCreatorTileIndex;
    giveFace(*t, names[static_cast<size_t>(k)], k);
    t->setMatched(false);
    t->makeFaceVisible();
    mCurrentCreatorTileIndex = (k + 1) % static_cast<int>(names.size());
  }
  startRoutine("onEnterFrameWhileCachingAfterArrangingTiles", onEnterFrameWhileCachingAfterArrangingTiles());
}

// ---- the shuffle button --------------------------------------------------------------------------------------------

bool BoardScreenController::IsUnilimitedShuffles() const {
  return mShuffleButton && mShuffleButton->isUnlimited;
}

void BoardScreenController::onShuffleButtonClicked() {
  engine::Log::write("onShuffleButtonClicked mIsGeneratingBoard=", mIsGeneratingBoard);
  if (mIsGeneratingBoard) return;
  if (mUnmatchedTileControllersArray.size() > 2 && !hudShuffleButtonCanShuffle()) {
    playSound(noMoreHintSound);
    ShowMessageDialog("Sorry, there's\nno more shuffles.");
    return;
  }
  if (mNoMoreMovesDialog) mNoMoreMovesDialog->SlideToHide();
  if (mShuffleButton) mShuffleButton->descrementShuffles();
  if (mShuffleOnNoMoreMovesButton) mShuffleOnNoMoreMovesButton->descrementShuffles();
  if (mUnmatchedTileControllersArray.empty()) return;
  for (int i = 0; i < 2; ++i) hideTileHighlights(i);
  if (mSelectedTileController) mSelectedTileController->setTileAsSelected(false, false);
  mSelectedTileController.reset();
  if (mUnmatchedTileControllersArray.size() == 2 &&
      isOverlappingY(mUnmatchedTileControllersArray[0].get(), mUnmatchedTileControllersArray[1].get())) {
    showDeadEndDialog();
    return;
  }
  mNumberOfFailedReshuffleAttempts = 0;
  addUnmatchedTilesToShuffleArray();
  addShuffleArrayToUnmatchedTilesArray();
  chargePenalty(120000);
  if (mShufflingDialog) mShufflingDialog->SlideToShow();
  mIsGeneratingBoard = true;
  beginShufflingBoard();
}

}  // namespace mahjong
