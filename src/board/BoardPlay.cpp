// Play: presses become tile picks, equal free pairs are removed, hints are shown, the timer runs
// with its penalties, and after every match the board notices the win or the dead end.
#include <cmath>

#include "audio/MusicManager.h"
#include "board/BoardScreenController.h"
#include "board/StoreForSession.h"
#include "game_screen/EndLevelDialogController.h"
#include "game_screen/GameUI.h"
#include "game_screen/HintButton.h"
#include "game_screen/NoMoreMovesDialog.h"
#include "game_screen/PinchZoom.h"
#include "game_screen/ShuffleButton.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputLayer.h"
#include "platform/physics/Physics.h"
#include "platform/storage/KeyValueStore.h"
#include "tiles/CurrentGameSettings.h"
#include "tiles/TileController.h"
#include "ui/GameEventManager.h"
#include "ui/MessageDialogController.h"
#include "ui/YesNoDialogController.h"
#include "util/BoardsData.h"
#include "util/GameInProgress.h"
#include "util/LevelManager.h"
#include "util/ObjectNames.h"
#include "util/Util.h"

namespace mahjong {

using engine::Input;
using engine::Vec2;
using engine::Vec3;

// ---- pointer input ---------------------------------------------------------------------------------------

void BoardScreenController::handlePointerInput() {
  // The presses the board's table owns (from their down to their release) are the board's; one on
  // a dialog, a page, a notice or the bar is not, even when that layer closes on it.
  if (const engine::InputLayer* table = engine::InputLayer::of(mTilesContainer.get()); table && !table->ownsPress())
    return;
  // The press is recorded before the release is looked at, so a press and release reported in the
  // same frame are measured from their own starting point and not from the previous press.
  if (Input::getMouseButtonDown(0)) delegateMouseDown();
  const bool twoTouches = Input::touchCount() == 2;
  if ((Input::getMouseButtonUp(0) || twoTouches) && (twoTouches || IsValidClick())) delegateMouseUp();
}

void BoardScreenController::delegateMouseDown() {
  // Both positions belong to the start of the press. IsValidClick() compares the screen position
  // with the pointer at release, so it must be set on every press.
  mClickWorldPosition = GetHitPoint();
  mClickScreenPosition = Input::mousePosition();
}

// The point under the pointer in this object's local space. Without a main camera, or with nothing
// hit within 1000 units, the result is the zero vector, which a caller cannot tell from a hit at
// the local origin.
Vec3 BoardScreenController::GetHitPoint() const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return {};
  engine::RaycastHit hit;
  if (!engine::Physics::raycast(cam->screenPointToRay(Input::mousePosition()), hit, 1000)) return {};
  return transform().inverseTransformPoint(hit.point);
}

bool BoardScreenController::IsValidClick() const {
  // A release counts as a click only while the reward dialog is hidden and the pointer has moved
  // less than 100 screen units since the press. Pressed at (200, 200) and released at (260, 280),
  // the distance is exactly 100 and the press is taken as a drag.
  return !(mRewardDialog && mRewardDialog->IsVisible()) &&
         Vec2::distance(Input::mousePosition(), mClickScreenPosition) < 100;
}

// Finds the tile for a press by distance to tile positions, with some preference for a tile that
// can be moved. The list is walked from its end and only a strictly smaller distance replaces the
// best so far, so of two equally near tiles the later in the list wins.
TileController* BoardScreenController::pickTileAt(Vec2 p) const {
  float best = 99999, bestFree = 999999;
  TileController* nearest = nullptr;
  TileController* nearestFree = nullptr;
  for (size_t k = mUnmatchedTileControllersArray.size(); k-- > 0;) {
    TileController* tile = mUnmatchedTileControllersArray[k].get();
    // A tile with all four cells above it taken cannot be seen, so it must not catch a press meant
    // for the tiles on top of it.
    if (!tile || isCompletelyCoveredAbove(tile)) continue;
    const float dx = p.x - tile->getXPosition(), dy = p.y - tile->getYPosition();
    // A cheap box test before the square root. What passes is less than about 425 away, far below
    // the starting value of best, so the first tile to pass is accepted whatever its distance.
    if (!(std::fabs(dx) < 300 && std::fabs(dy) < 300)) continue;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d < best) {
      best = d;
      nearest = tile;
      // The movable tile stays remembered when a blocked one later in the walk turns out to be
      // nearer; the choice between the two is made after the loop.
      if (canTileBeMoved(tile)) {
        bestFree = d;
        nearestFree = tile;
      }
    }
  }
  if (!nearest) return nullptr;
  const float containerScale = mTilesContainer ? mTilesContainer->transform().localScale().x : 1.0f;
  // The movable tile wins within 0.9 of a tile width, scaled as the container is. With a width of
  // 100 and a scale of 1, a movable tile 80 away beats a blocked one 50 away, but at 95 away it
  // loses and the blocked tile is returned.
  if (nearestFree && bestFree < mTileWidth * 0.9f * containerScale) return nearestFree;
  return nearest;
}

void BoardScreenController::delegateMouseUp() {
  if (!acceptsTilePresses()) return;
  engine::Camera* cam = targetCamera.get();
  // The camera is looked up by name only while the reference is empty, and kept for later presses.
  // If the lookup finds none, the press is dropped.
  if (!cam) {
    if (engine::SceneObject* main = scene().find(names::kMainCamera))
      targetCamera = main->getComponent<engine::Camera>();
    cam = targetCamera.get();
  }
  if (!cam) return;
  const engine::Ray ray = cam->screenPointToRay(Input::mousePosition());
  // No raycast here: the point one direction vector along the ray stands for the press, and only
  // its x and y are compared with the tiles.
  const Vec3 p = ray.origin + ray.direction;
  if (p.y > mTopMouseTileClickPositionToCheck) return;
  if (TileController* tile = pickTileAt(p.xy())) tile->OnMouseUpFromBoard();
}

void BoardScreenController::pressTileFromKeys(TileController* tile) {
  // Keys go through the same gate as the pointer. The bar test is skipped, since where the pointer
  // happens to rest says nothing about a key press.
  if (!tile || tile->isMatched() || !acceptsTilePresses()) return;
  handleTileClicked(tile, canTileBeMoved(tile), true);
}

// ---- a press on a tile ---------------------------------------------------------------------------------------

void BoardScreenController::placeAndStartEffect(const engine::Ref<engine::ParticleSystem>& effect, TileController& at) {
  // Effects are reused from one press to the next, so the old particles are cleared and the
  // simulation is set back to time 0 after the move; otherwise remains of the last run could show
  // up with the new one.
  if (!effect) return;
  effect->transform().setPosition(at.transform().position());
  effect->gameObject().setActive(true);
  effect->clear();
  effect->setEmissionEnabled(true);
  effect->simulate(0, true);
  effect->play();
}

// Index 0 marks the selected tile and index 1 the tile that completes a pair. The tile is recorded
// even when there is no marker object, because onTileMatchingAnimationHalfCompleted() compares
// against that record.
void BoardScreenController::showHighlight(int index, TileController& tile) {
  const auto& marker = mTileHighights[static_cast<size_t>(index)];
  if (marker) {
    marker->transform().setPosition(tile.transform().position());
    marker->gameObject().setActive(true);
  }
  mHighightedTileControllers[static_cast<size_t>(index)] = &tile;
}

// The second argument, the caller's idea of whether the tile can be moved, is not read: the result
// of the session's press decides that. Presses before the board is fully built are dropped.
void BoardScreenController::handleTileClicked(TileController* tile, bool, bool ignoreBarClick) {
  if (!tile || mBoardCreationStep != BOARD_CREATION_STEP_DONE) return;
  // Every object on the ray is examined, not just the nearest, so the bar stops the press even
  // when something else lies in front of it.
  if (!ignoreBarClick && guiCamera) {
    const auto hits = engine::Physics::raycastAll(guiCamera->screenPointToRay(Input::mousePosition()), 100);
    for (const auto& h : hits)
      if (h.gameObject() && h.gameObject()->name() == names::kBar) return;
  }
  // The session decides what the press does; the tiles, the marks and the sounds show it.
  TileController* selected = selectedTile();
  // The previously selected tile has to be fetched before this call, because the press itself
  // changes the selection and the branches below still need the old tile.
  const PlaySession::PressResult press = mSession.press(idOf(tile));
  switch (press.what) {
    case PlaySession::Press::Ignored:
      return;
    case PlaySession::Press::Deselected:
      tile->setTileAsSelected(false, true);
      hideTileHighlights(0);
      return;
    case PlaySession::Press::Matched:
      if (selected) {
        playSound(selected->pickupSound ? selected->pickupSound : click1bSound);
        showMatch(*selected, *tile);
      }
      return;
    case PlaySession::Press::Selected:
    case PlaySession::Press::SelectedBlocked:
      break;
  }
  // A blocked tile becomes the selection too, but it gets the bad-click sound and neither the
  // pickup effect nor the highlight.
  const bool isMovable = press.what == PlaySession::Press::Selected;
  if (selected) {
    playSound(selected->pickupSound ? selected->pickupSound : click1bSound);
    hideTileHighlights(0);
    selected->setTileAsSelected(false, isMovable);
  }
  if (isMovable) {
    placeAndStartEffect(pickupParticleSystems[0], *tile);
    showHighlight(0, *tile);
    playSound(click1aSound);
  } else {
    playSound(badClickSound);
  }
  tile->setTileAsSelected(true, isMovable);
  // A hint ends as soon as another tile is selected, whether or not that tile can be moved.
  deanimateMovableTiles();
}

// Only shows a match the session has already made. The tiles are marked matched before the
// unmatched list is synced and the visibility updated, so those steps see the board without the
// pair.
void BoardScreenController::showMatch(TileController& selected, TileController& tile) {
  placeAndStartEffect(pickupParticleSystems[1], tile);
  tile.setTileAsSelected(true, true);
  showHighlight(1, tile);
  // The session has taken the pair out of play; the tiles leave as they always did.
  tile.setMatched(true);
  selected.setMatched(true);
  deanimateMovableTiles();
  // An empty sound list must be skipped: there would be no valid index to draw.
  if (!matchSounds.empty())
    playSound(matchSounds[static_cast<size_t>(engine::Random::range(0, static_cast<int>(matchSounds.size())))]);
  // The session knows of the win as soon as the last pair is pressed. This adds the effects for
  // the last two tiles; the win dialog comes from showWin().
  if (mSession.won()) {
    placeAndStartEffect(lastTileParticleSystems[0], selected);
    placeAndStartEffect(lastTileParticleSystems[1], tile);
    playSound(lastTilesSound);
  }
  syncUnmatchedTiles();
  updateVisibility();
  afterMove();
}

void BoardScreenController::unselectAllTiles() {
  // The tile is told first, while the session still knows which one is selected.
  if (TileController* selected = selectedTile()) selected->setTileAsSelected(false, false);
  mSession.clearSelection();
  hideTileHighlights(0);
  hideTileHighlights(1);
}

void BoardScreenController::hideTileHighlights(int index) {
  const auto& marker = mTileHighights[static_cast<size_t>(index)];
  if (marker) marker->gameObject().setActive(false);
  // The record is emptied even without a marker object, so that a later animation callback does
  // not match a stale tile.
  mHighightedTileControllers[static_cast<size_t>(index)].reset();
}

void BoardScreenController::onTileMatchingAnimationHalfCompleted(TileController* tile) {
  // By the middle of the animation the player may have selected another tile and moved marker 0 to
  // it, so a marker is hidden only if it still belongs to this tile.
  if (tile && mHighightedTileControllers[0] == tile) hideTileHighlights(0);
  if (tile && mHighightedTileControllers[1] == tile) hideTileHighlights(1);
  updateVisibility();
  checkBoardState();
}

// ---- the board check: win or dead end --------------------------------------------------------------------------

void BoardScreenController::checkBoardState() {
  // Both tiles of a pair can report their animation, so this may run twice for one match. The
  // game-over flag and the visible dialog keep the second run from announcing the same end again.
  if (mIsGameOver || mIsGeneratingBoard || (mRewardDialog && mRewardDialog->IsVisible()) ||
      (mNoMoreMovesDialog && mNoMoreMovesDialog->IsVisible()))
    return;
  setText(mTileStatText, std::to_string(mUnmatchedTileControllersArray.size()));
  updateVisibility();
  // The win is tested before the dead end, because an empty board has no moves left either.
  if (mSession.won()) {
    showWin();
    return;
  }
  if (!isThereAnyMoreMove() || DEBUG_NO_MORE_MOVES_F8) {
    playSound(noMoreMovesSound);
    if (mNoMoreMovesDialog) {
      mNoMoreMovesDialog->UpdateShuffleButton();
      mNoMoreMovesDialog->SlideToShow();
    }
    setActive(mUndoOnNoMoreMovesButton, mSession.history().canUndo());
    // Two tiles left on top of one another stay stuck whatever faces they get, so shuffling is not
    // offered for them. The size is tested first, which keeps the two index accesses valid.
    const bool stacked =
        mUnmatchedTileControllersArray.size() == 2 &&
        isOverlappingY(mUnmatchedTileControllersArray[0].get(), mUnmatchedTileControllersArray[1].get());
    if (mShuffleOnNoMoreMovesButton)
      mShuffleOnNoMoreMovesButton->gameObject().setActive(hudShuffleButtonCanShuffle() && !stacked);
  }
}

void BoardScreenController::storeWin() {
  // Runs once per win: showWin() calls it again without harm, and the texts from the first run
  // remain for the dialog.
  if (mWinStored || !mSession.won()) return;
  mWinStored = true;
  engine::Log::write("\nwon level ", mCurrentBoardLevel);
  const int n = mCurrentBoardLevel;
  const int length = mSession.clock().elapsed();
  // The texts read the best time before this win may replace it.
  const int previousBest = LevelManager::GetBestTimeMiliseconds(n);
  // Times are in milliseconds and whole seconds are cut, not rounded: 83999 becomes 83. A previous
  // best below 1000 becomes 0 and leaves its text empty.
  mWinPreviousBestSeconds = previousBest / 1000;
  mWinTimeText = Util::GetTimeTextFromSeconds(static_cast<float>(length / 1000));
  mWinPreviousBestText.clear();
  if (mWinPreviousBestSeconds > 0)
    mWinPreviousBestText =
        "Your previous best time was " + Util::GetTimeTextFromSeconds(static_cast<float>(mWinPreviousBestSeconds));
  LevelManager::SetNewlyUnlocked(n + 1);
  // In leaderboard mode neither the win count nor the best time is touched, while the next level
  // is still unlocked and the level marked as beaten.
  if (!mIsLeaderboardMode) LevelManager::AddWinningGame(n);
  if (!mIsLeaderboardMode) LevelManager::SaveIfBestTimeMiliseconds(n, length);
  LevelManager::SetBeaten(LevelManager::levelNo);
  // The game is over: the session's save drops the game in progress and flushes, so that the win
  // and the end of the saved game are one transaction, whenever the process dies after it.
  StoreForSession store(engine::KeyValueStore::instance());
  mSession.save(store, nowMilliseconds());
}

void BoardScreenController::showWin() {
  // Must come first, as it fills the texts and the previous best passed to the dialog below. The
  // game-over flag then stops the timer chain and further board checks.
  storeWin();
  mIsGameOver = true;
  setActive(mOptionsButton, false);
  showOptionsBoard(false);
  showEndLevelDialog(mSession.clock().elapsed() / 1000, mWinPreviousBestSeconds, mWinTimeText, mWinPreviousBestText);
  showGameOverSequence();
}

// ---- the win sequence -----------------------------------------------------------------------------------------

void BoardScreenController::showGameOverSequence() {
  // The delayed calls and sounds below must start only once, however often the win is shown.
  if (hasShownGameOverSequence) return;
  hasShownGameOverSequence = true;
  setActive(winObject, true);
  if (winParticleSystem) {
    winParticleSystem->gameObject().setActive(true);
    winParticleSystem->setEmissionEnabled(true);
    winParticleSystem->play();
  }
  if (auto* hud = scene().findObjectOfType<GameUI>()) hud->HideAfterWin();
  GameEventManager::TriggerGameOverWin();
  for (const auto& t : mAllTileControllersArray)
    if (t) t->setVisible(false);
  playSound(winJingle, true);
  playSound(winCheerSantaSound);
  invoke("PlayWinCheerSound", 0.5f, [this] { PlayWinCheerSound(); });
  invoke("ShowEndDialogButtons", 0.75f, [this] { ShowEndDialogButtons(); });
}

void BoardScreenController::PlayWinCheerSound() {
  playSound(winCheerSound);
  if (auto* music = MusicManager::GetInstance()) music->stopAllRoutines();
}

void BoardScreenController::ShowEndDialogButtons() {
  if (mEndLevelDialog) mEndLevelDialog->ShowButtons();
}

// Unlike the dead end in checkBoardState(), this one never offers a shuffle; undo is offered only
// when there is a move to take back.
void BoardScreenController::showDeadEndDialog() {
  setActive(mShufflingCard, false);
  setActive(mUndoOnNoMoreMovesButton, mSession.history().canUndo());
  if (mShuffleOnNoMoreMovesButton) mShuffleOnNoMoreMovesButton->gameObject().setActive(false);
  if (mNoMoreMovesDialog) {
    mNoMoreMovesDialog->UpdateShuffleButton();
    mNoMoreMovesDialog->SlideToShow();
  }
}

void BoardScreenController::ShowMessageDialog(const std::string& message) {
  engine::Log::write("BoardScreenController::ShowMessageDialog ", message);
  if (!mMessageDialog) return;
  mMessageDialog->SetText(message);
  mMessageDialog->SlideToShow();
}

// ---- hints -------------------------------------------------------------------------------------------------------

void BoardScreenController::onHintButtonClicked() {
  // With no hints left nothing is charged: the player hears the sound and is offered the reward
  // dialog instead.
  if (!mSession.hints().any()) {
    playSound(noMoreHintSound);
    if (mRewardDialog) mRewardDialog->SlideToShow();
    return;
  }
  // The hint is taken and its time charged even when no pair is left to show.
  if (!mSession.useHint()) return;
  showPenalty(PlaySession::kHintPenaltyMilliseconds / 1000);
  if (mPinchZoom) mPinchZoom->unzoomNow();
  setActive(mZoomOutButton, false);
  setActive(mZoomInButton, true);
  animateMovableTiles();
}

void BoardScreenController::animateMovableTiles() {
  const std::vector<TilesPair> candidates = getMovablePairs();
  if (candidates.empty()) return;
  const TilesPair* chosen = nullptr;
  // A pair containing the selected tile is preferred, so the hint continues what the player has
  // begun. If the selected tile is in no pair, or nothing is selected, a random pair is taken.
  if (TileController* selected = selectedTile()) {
    for (const auto& p : candidates)
      if (p.tile1 == selected || p.tile2 == selected) {
        chosen = &p;
        break;
      }
  }
  if (!chosen) chosen = &candidates[static_cast<size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
  // The pair is copied because chosen points into the local candidate list, which is gone when
  // this method returns.
  mHintedPair = *chosen;
  const std::array<TileController*, 2> tiles{chosen->tile1.get(), chosen->tile2.get()};
  for (size_t k = 0; k < 2; ++k) {
    const auto& effect = hintParticleSystems[k];
    if (!effect) continue;
    // The parent is set before the position, so the effect sits on the tile and then moves and
    // scales with the container.
    if (mTilesContainer) effect->gameObject().setParent(mTilesContainer.get());
    effect->transform().setPosition(tiles[k]->transform().position());
    effect->simulate(0, true);
    effect->gameObject().setActive(true);
    effect->setEmissionEnabled(true);
    effect->play();
  }
}

void BoardScreenController::deanimateMovableTiles() {
  mHintedPair = {};
  for (const auto& effect : hintParticleSystems) {
    if (!effect) continue;
    effect->setEmissionEnabled(false);
    effect->stop();
    effect->gameObject().setActive(false);
  }
}

// ---- the timer ---------------------------------------------------------------------------------------------------

void BoardScreenController::showPenalty(int seconds) {
  // The clock shows the added time at once, with a brief "+30 s" beside it.
  UpdateTime();
  if (mGameUI) mGameUI->showPenalty(seconds);
}

void BoardScreenController::UpdateTime() {
  // Returning here also ends the once-a-second chain, since nothing is scheduled. Once the board
  // is ready, UpdateTime() has to be called again to restart it.
  if (mIsGeneratingBoard || mIsGameOver) return;
  mSession.clock().tick(nowMilliseconds());
  setText(mBestTimeText, mPreviousBestTimeString);
  setText(mTimerText, Util::GetTimeTextFromSeconds(static_cast<float>(mSession.clock().elapsed() / 1000)));
  // showPenalty() calls this method between two ticks. Without the cancel, each such call would
  // start another chain beside the running one.
  cancelInvoke("UpdateTime");
  invoke("UpdateTime", 1.0f, [this] { UpdateTime(); });
}

// ---- debug features ---------------------------------------------------------------------------------------------

void BoardScreenController::onCheatMoveButtonClicked() {
  // The walk's list holds the tiles in play, so this count is also the range of valid start
  // places. With 10 tiles and start 7, the first tile of a pair is sought at 7, 8, 9, then 0 to 6.
  const int n = mSession.model().inPlayCount();
  if (n == 0) return;
  // The free-pair walk from a random place of the unmatched list: its first pair is pressed.
  const int start = engine::Random::range(0, n);
  TileId a = kNoTile, b = kNoTile;
  mSession.model().forEachFreePair(
      [&](TileId x, TileId y) {
        a = x;
        b = y;
        return true;
      },
      start);
  // No free pair was found, so the automatic play ends here; otherwise it schedules itself again
  // after a second.
  if (a == kNoTile) return;
  engine::Ref<TileController> first(tileOf(a)), second(tileOf(b));
  if (first) handleTileClicked(first.get(), true, true);
  if (second) handleTileClicked(second.get(), true, true);
  invoke("onCheatMoveButtonClicked", 1.0f, [this] { onCheatMoveButtonClicked(); });
}

int BoardScreenController::FindCurrentBoardInBoardData() const {
  const BoardsData* boards = scene().findObjectOfType<BoardsData>();
  if (!boards || !currentGameSettings) return 0;
  // Boards are told apart by their layout text, so of two with the same text the first is found.
  // The result 0 means either the first board or no match.
  for (size_t i = 0; i < boards->boardsData.size(); ++i)
    if (boards->boardsData[i].xmlTextData == currentGameSettings->boardData.xmlTextData) return static_cast<int>(i);
  return 0;
}

void BoardScreenController::CheatBoard(int direction) {
  const BoardsData* boards = scene().findObjectOfType<BoardsData>();
  if (!boards || boards->boardsData.empty() || !currentGameSettings) return;
  const int count = static_cast<int>(boards->boardsData.size());
  int position = FindCurrentBoardInBoardData() + direction;
  // Steps past either end wrap round: with 5 boards, 4 + 1 goes to 0 and 0 - 1 goes to 4.
  if (position >= count) position = 0;
  if (position < 0) position = count - 1;
  LevelManager::DEBUG_MODE = true;
  skipShuffleDebug = true;
  currentGameSettings->boardData = boards->boardsData[static_cast<size_t>(position)];
  for (const auto& t : mAllTileControllersArray) {
    if (!t) continue;
    // Each tile is detached before it is destroyed, so the container no longer has it as a child
    // when the next board is built.
    t->gameObject().setParent(nullptr);
    scene().destroy(t->gameObject());
  }
  if (mTilesContainer) mTilesContainer->transform().setLocalScale({1, 1, 1});
  cleanupAllTiles();
  // Only the board changes; the level number stays the same.
  startLevel(currentGameSettings->boardData.xmlTextData, LevelManager::levelNo, false);
}

void BoardScreenController::stopBoardRoutines() {
  stopAllRoutines();
}

}  // namespace mahjong
