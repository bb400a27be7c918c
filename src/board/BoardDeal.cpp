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
#include "board/BoardScreenController.h"
#include "game_screen/NoMoreMovesDialog.h"
#include "game_screen/ShuffleButton.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "tiles/TileController.h"
#include "tiles/TileNames.h"
#include "ui/GameEventManager.h"
#include "ui/MessageDialogController.h"
#include "util/LevelManager.h"
#include "util/ObjectNames.h"
#include "util/Util.h"

namespace mahjong {

namespace {
const std::vector<std::string> kNoNames;

// The dealing of the pairs: the time it takes at most, each pair's drop and its height.
constexpr float kDealingSeconds = 2.0f;
constexpr float kLongestPairInterval = 0.06f;
constexpr float kDropSeconds = 0.28f;
constexpr float kDropHeight = 0.45f;  // in tile heights
// Every so many pairs, the sound of a tile set down.
constexpr int kPairsPerClick = 4;
// Pairs found per frame step while the table looks empty.
constexpr int kPairsPerStep = 24;
}  // namespace

// ---- the working lists ----------------------------------------------------------------------------------

void BoardScreenController::addUnmatchedTilesToShuffleArray() {
  engine::Log::write("addUnmatchedTilesToShuffleArray mUnmatchedTileControllersArray.Count=",
                     mUnmatchedTileControllersArray.size());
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
  // Null stands for a missing set or a frame outside it, and formOnePair relies on that to notice
  // a face list longer than the picture set.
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
  if (mNoMoreMovesDialog) mNoMoreMovesDialog->SlideToHideNow();
  deanimateMovableTiles();
  clearPairsArray();
  mDeal.beginAttempt(dealModel(), mDealRandom, dealOptions());
  syncUnmatchedTiles();
  // The table is cleared at once: the pairs come onto it once they are found.
  for (const auto& t : mUnmatchedTileControllersArray) {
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
  const size_t unmatched = mUnmatchedTileControllersArray.size();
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
  // The order the pairs are dealt in: the last set aside first (everything it rests on was set
  // aside after it), and of the pairs whose tiles have everything below them dealt, the lowest.
  struct Arrival {
    engine::Ref<TileController> tiles[2];
    TileId ids[2];
    int top = 0;  // the higher layer of the two
    bool dealt = false;
  };
  std::vector<Arrival> pairs;
  for (auto it = mPairsArray.rbegin(); it != mPairsArray.rend(); ++it) {
    Arrival a;
    a.tiles[0] = it->tile1;
    a.tiles[1] = it->tile2;
    a.ids[0] = idOf(it->tile1.get());
    a.ids[1] = idOf(it->tile2.get());
    if (a.ids[0] == kNoTile || a.ids[1] == kNoTile) continue;
    a.top = std::max(mSession.model().place(a.ids[0]).layer, mSession.model().place(a.ids[1]).layer);
    pairs.push_back(a);
  }
  std::vector<char> placed(static_cast<size_t>(mSession.model().tileCount()), 0);
  auto restsOnDealt = [&](TileId t) {
    const TilePlace& p = mSession.model().place(t);
    if (p.layer == 0) return true;
    for (TileId o = 0; o < mSession.model().tileCount(); ++o) {
      const TilePlace& q = mSession.model().place(o);
      if (q.layer == p.layer - 1 && std::abs(q.row - p.row) < 2 && std::abs(q.column - p.column) < 2 &&
          mSession.model().state(o).inPlay && !placed[static_cast<size_t>(o)])
        return false;
    }
    return true;
  };
  std::vector<size_t> order;
  while (order.size() < pairs.size()) {
    size_t best = pairs.size();
    for (size_t k = 0; k < pairs.size(); ++k) {
      const Arrival& a = pairs[k];
      if (a.dealt || !restsOnDealt(a.ids[0]) || !restsOnDealt(a.ids[1])) continue;
      if (best == pairs.size() || a.top < pairs[best].top) best = k;
    }
    // The order of setting aside always allows one; should it not, the rest go in that order.
    if (best == pairs.size())
      for (size_t k = 0; k < pairs.size() && best == pairs.size(); ++k)
        if (!pairs[k].dealt) best = k;
    pairs[best].dealt = true;
    for (TileId t : pairs[best].ids) placed[static_cast<size_t>(t)] = 1;
    order.push_back(best);
  }

  // Each tile's place, then off the table until its pair comes.
  std::vector<engine::Vec3> at(pairs.size() * 2);
  for (size_t k = 0; k < pairs.size(); ++k)
    for (int i = 0; i < 2; ++i)
      if (TileController* t = pairs[k].tiles[i].get()) {
        at[k * 2 + static_cast<size_t>(i)] = t->transform().localPosition();
        t->setVisible(false);
      }
  const float interval =
      pairs.empty() ? 0 : std::min(kLongestPairInterval, kDealingSeconds / static_cast<float>(pairs.size()));
  const float drop = kDropHeight * tileHeight();
  // The dealing or shuffling card goes as the first pairs come.
  for (engine::SceneObject* card : {mLoaderMovieClip.get(), mShufflingCard.get()})
    if (card && card->activeSelf()) engine::Tweens::scale(*card, {0, 0, 1}, 0.25f).ease(engine::Ease::InBack);

  auto land = [&](size_t k, bool moving) {
    for (int i = 0; i < 2; ++i) {
      TileController* t = pairs[k].tiles[i].get();
      if (!t) continue;
      const engine::Vec3 to = at[k * 2 + static_cast<size_t>(i)];
      engine::SceneObject& o = t->gameObject();
      engine::Tweens::cancel(o);
      t->setVisible(true);
      t->makeFaceVisible();
      if (!moving) {
        o.transform().setLocalPosition(to);
        continue;
      }
      o.transform().setLocalPosition(to + engine::Vec3{0, drop, 0});
      engine::Tweens::moveLocal(o, to, kDropSeconds).ease(engine::Ease::OutBack);
    }
  };
  const double start = engine::Time::timeExact();
  size_t next = 0;
  bool tapped = false;
  while (next < order.size()) {
    // A tap (or OK) deals the rest at once: the whole board, never a part of it.
    if (next > 0 && (engine::Input::getMouseButtonDown(0) || engine::Input::getKeyDown(engine::Key::Return))) {
      tapped = true;
      break;
    }
    const double now = engine::Time::timeExact() - start;
    while (next < order.size() && now + 1e-6 >= interval * static_cast<float>(next)) {
      land(order[next], true);
      if (next % kPairsPerClick == 0) playSound(next % (2 * kPairsPerClick) == 0 ? click1aSound : click1bSound);
      ++next;
    }
    co_await engine::nextFrame();
  }
  if (tapped) {
    for (size_t k = 0; k < pairs.size(); ++k) land(k, false);
  } else {
    co_await engine::waitForSeconds(kDropSeconds);
  }
  // Every tile on its place, whatever the frames did.
  for (size_t k = 0; k < pairs.size(); ++k) land(k, false);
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
    // Up to 11 tiles are marked per pass, because both ends of the range are included. With 25
    // tiles the passes cover 0 to 10, 11 to 21 and 22 to 24. The count then rises one at a time
    // from 25 to 28, and the first value above size + 2 starts the hand-over.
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
    const int best = LevelManager::GetBestTimeMiliseconds(mCurrentBoardLevel);
    mPreviousBestTimeString =
        best != 0 ? "(BEST: " + Util::GetTimeTextFromSeconds(static_cast<float>(best / 1000)) + ")" : "";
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
  setActive(mShufflingCard, false);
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
  // The options dialog names the deal, on two lines beside its title.
  if (engine::SceneObject* number = scene().findIncludingInactive(names::kOptionsDialog))
    if (engine::SceneObject* text = number->findInDescendants(names::kGameNumberText))
      if (auto* mesh = text->getComponent<engine::TextMesh>()) mesh->setText(dealTitle("\n"));
  // A fresh deal becomes the game in progress (a reshuffle was saved as the step it is).
  if (wasFirstDeal && !mWasResumed) saveGameInProgress();
  if (mWasResumed) askSolver();
  // A game carried on with no tile in play (left in the moment its last pair went) is won.
  if (wasFirstDeal && mSession.won()) {
    storeWin();
    checkBoardState();
  }
}

void BoardScreenController::giveUpDealing() {
  mHasGivenUp = true;
  mIsGeneratingBoard = false;
  setActive(mShufflingCard, false);
  setActive(mUndoOnNoMoreMovesButton, mSession.history().canUndo());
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

PlaySession& BoardScreenController::playSession() {
  return mSession;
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
  if (mUnmatchedTileControllersArray.empty()) return;
  for (int i = 0; i < 2; ++i) hideTileHighlights(i);
  if (TileController* selected = selectedTile()) selected->setTileAsSelected(false, false);
  // Two stacked tiles leave nothing to deal: the shuffle is still taken.
  if (mUnmatchedTileControllersArray.size() == 2 &&
      isOverlappingY(mUnmatchedTileControllersArray[0].get(), mUnmatchedTileControllersArray[1].get())) {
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
  if (mShufflingCard) {
    // In the way the dealing card stands while a board is built.
    engine::Tweens::cancel(*mShufflingCard);
    mShufflingCard->setActive(true);
    mShufflingCard->transform().setLocalScale({mShufflingCardScale, mShufflingCardScale, 1});
  }
  mIsGeneratingBoard = true;
  beginShufflingBoard();
}

}  // namespace mahjong
