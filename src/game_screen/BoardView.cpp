// The board's view: fitting the board into the safe area, switching off tiles nobody can see, the
// movable-tiles mode, the zoom buttons, and the buttons and keys of the game screen.
#include <algorithm>
#include <cmath>
#include <optional>

#include "audio/SoundFxManager.h"
#include "game_screen/BoardScreenController.h"
#include "game_screen/GameScreenController.h"
#include "game_screen/GameUI.h"
#include "game_screen/PinchZoom.h"
#include "game_screen/TileCursor.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/InputLayer.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/tween/Tween.h"
#include "services/ScreenAds.h"
#include "services/ads/AdMobController.h"
#include "services/ads/RewardAdListener.h"
#include "text/Texts.h"
#include "tiles/TileController.h"
#include "ui/LoadingScreenController.h"
#include "ui/TutorialDialogsController.h"
#include "util/ObjectNames.h"
#include "util/Util.h"

namespace mahjong {

using engine::Vec3;

// ---- fitting ---------------------------------------------------------------------------------------------------

namespace {

// The lowest world y (of the main camera, at `depth`) that the top bar covers when it stands in
// its place, or nothing when the scene has no bar laid out by GameUI. The bar may still be
// sliding in, or not yet moved after a resize (the board refits in its frame step, the HUD in
// its late step), so the place is taken from the layout, which is brought up to date first.
std::optional<float> barBottomOnMainCamera(engine::Scene& scene, engine::Camera& main, engine::Camera* gui,
                                           float depth) {
  auto* layout = scene.findObjectOfType<GameUI>();
  engine::SceneObject* bar = scene.find(names::kBar);
  auto* box = bar ? bar->getComponent<engine::BoxCollider2D>() : nullptr;
  if (!layout || !box || !gui) return std::nullopt;
  if (layout->lastScreenWidth != engine::Screen::width() || layout->lastScreenHeight != engine::Screen::height())
    layout->AdjustPosition();
  const float scaleY = bar->transform().lossyScale().y;
  const Vec3 bottom = layout->barVisiblePosition + Vec3{0, (box->offset.y - box->size.y / 2) * scaleY, 0};
  const Vec3 screen = gui->worldToScreenPoint(bottom);
  return main.screenToWorldPoint({screen.x, screen.y, depth}).y;
}

}  // namespace

// The board gets the part of the safe area under the top bar. Its scale comes from the layer size
// against 99 % of that area's width and 95 % of its height, in steps of 0.001 from three times
// the natural size; then it is centred in the area from top to bottom, so the margins above and
// below it are even. (Taking the bar's height as 1.8 of the options button's box, and placing
// the board a fixed part of that below the middle, left a band of about a tile's height empty
// under our bar and a thinner one under the board.)
void BoardScreenController::FitTilesIntoStage(bool) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam)
    if (engine::SceneObject* main = scene().find(names::kMainCamera)) cam = main->getComponent<engine::Camera>();
  if (!cam || !mTilesContainer) return;
  Util::FitAspectRatio(14, 10, cam);
  float depth = 0;
  if (!cam->orthographic && mBackgroundPlane)
    depth = Vec3::distance(cam->transform().position(), mBackgroundPlane->transform().position());

  const float w = mTileWidth, h = mTileHeight;
  // A banner shown at the top takes its strip off the area the board may fill.
  const engine::Rect safe = AdMobController::SafeAreaClearOfBanner();
  mLastFitArea = safe;
  const bool is3D = mTempTile && mTempTile->is3D;
  const float layerWidth =
      is3D ? (mTileRightMostX - mTileLeftMostX) + w : (mTileRightMostX - mTileLeftMostX) + 1.35f * w;
  const float k = safe.y == 0 ? 1.5f : 2.25f;
  const float layerHeight = is3D ? std::fabs((mTileBottomMostY - 1.15f * h) - (mTileTopMostY + h))
                                 : (mTileTopMostY - mTileBottomMostY) + k * h;

  const Vec3 lowerLeft = cam->screenToWorldPoint({safe.x, safe.y, depth});
  const Vec3 upperRight = cam->screenToWorldPoint({safe.xMax(), safe.yMax(), depth});
  const float targetWidth = 0.99f * std::fabs(upperRight.x - lowerLeft.x);
  float targetHeight = 0.95f * std::fabs(upperRight.y - lowerLeft.y);

  float b = 0;
  if (mOptionsButton) {
    if (auto* box = mOptionsButton->getComponent<engine::Collider>()) b = box->bounds().size.y * 1.8f;
    Vec3 button = mOptionsButton->transform().position();
    // The HUD stands on the GUI camera. Where the main camera shows more of the world (a TV box),
    // the bar's measures are taken to the main camera through the screen, where both are seen;
    // otherwise presses on the upper tiles would be taken for presses on the bar.
    if (guiCamera && guiCamera.get() != cam) {
      auto toMain = [&](Vec3 gui) {
        const Vec3 screen = guiCamera->worldToScreenPoint(gui);
        return cam->screenToWorldPoint({screen.x, screen.y, depth});
      };
      const Vec3 top = toMain(button);
      b = top.y - toMain(button - Vec3{0, b, 0}).y;
      button = top;
    }
    mTopMouseTileClickPositionToCheck = button.y - b / 2;
  }
  const engine::Rect screenSafe = engine::Screen::safeArea();
  const bool fullHeight = static_cast<int>(screenSafe.height) == engine::Screen::displayHeight();
  // The area under the bar: from the bar's lower edge down to the bottom of the safe area (the
  // bar itself stands under a banner shown at the top).
  float areaTop = std::max(lowerLeft.y, upperRight.y), areaBottom = std::min(lowerLeft.y, upperRight.y);
  const std::optional<float> barBottom =
      is3D ? std::nullopt : barBottomOnMainCamera(scene(), *cam, guiCamera.get(), depth);
  if (barBottom) {
    areaTop = std::clamp(*barBottom, areaBottom, areaTop);
    targetHeight = 0.95f * (areaTop - areaBottom);
  }
  const float availableHeight = barBottom ? targetHeight : targetHeight - (fullHeight ? 1.0f : 1.15f) * b;

  // Never larger than three times the natural size; never a scale of zero or below, however
  // small the safe area.
  float s = 3;
  while ((layerWidth * s > targetWidth || layerHeight * s > availableHeight) && s > 0.002f) s -= 0.001f;

  // A sprite board's tiles stand around the container's origin; what is drawn of them reaches
  // one layer shift further down (the sides), so the middle of the drawing is half a shift lower.
  // Without a bar to measure, the board stays centred in what a banner leaves.
  const float bannerShift = cam->screenToWorldPoint({0, safe.y + safe.height / 2, depth}).y -
                            cam->screenToWorldPoint({0, screenSafe.y + screenSafe.height / 2, depth}).y;
  float yTarget = (fullHeight ? -b / 2.5f : -0.125f * b - b / 2.5f) + bannerShift;
  if (barBottom) yTarget = (areaTop + areaBottom) / 2 + s * (mTempTile ? mTempTile->getOffsetHeight() / 2 : 0);
  const Vec3 p = mTilesContainer->transform().position();
  if (mPinchZoom) mPinchZoom->originalPos = {p.x, yTarget, p.z};
  mTilesContainer->transform().setPosition({p.x, 1, p.z});
  mTilesContainer->transform().setLocalScale({s, s, s});
  engine::Tweens::move(*mTilesContainer, {p.x, yTarget, p.z}, 3.0f);
  if (is3D) mTilesContainer->transform().setEulerAngles(tilesContainerEulerAngles);
  engine::Log::write("cameraDistance=", depth, " layerWidth=", layerWidth, " layerHeight=", layerHeight,
                     " targetWidth=", targetWidth, " targetHeight=", targetHeight);
}

void BoardScreenController::AdjustPositions() {
  if (!mIsGeneratingBoard) FitTilesIntoStage(false);
  SectionController::AdjustPositions();  // records the screen size
}

// ---- visibility ----------------------------------------------------------------------------------------------------

void BoardScreenController::updateVisibility() {
  engine::Log::write("updateVisibility");
  mTiles.updateVisibility(mSession.model(), mSession.freeTilesShown());
}

// ---- a board that cannot be played ----------------------------------------------------------------------------

void BoardScreenController::showBrokenBoardMessage(const std::string& message) {
  // The loading indicator would promise a board that will never come.
  setActive(mLoaderMovieClip, false);
  mDialogs.showBrokenBoard(message);
}

// ---- the movable-tiles mode
// ------------------------------------------------------------------------------------------

void BoardScreenController::onShowMovableButtonClicked() {
  if (selectedTile() && !canTileBeMoved(selectedTile())) unselectAllTiles();
  setActive(mShowMovableButton, false);
  setActive(mHideMovableButton, true);
  mSession.setFreeTilesShown(true);
  mTiles.markFree(mSession.model());
}

void BoardScreenController::onHideMovableButtonClicked() {
  if (selectedTile() && !canTileBeMoved(selectedTile())) unselectAllTiles();
  setActive(mShowMovableButton, true);
  setActive(mHideMovableButton, false);
  mSession.setFreeTilesShown(false);
  mTiles.unmarkFree();
}

// ---- zoom
// ------------------------------------------------------------------------------------------------------------

void BoardScreenController::onZoomInButtonClicked() {
  deanimateMovableTiles();
  auto& store = engine::KeyValueStore::instance();
  const int seen = store.getInt("hasSeenZoomPopup", 0);
  if (seen <= 1) {
    store.setInt("hasSeenZoomPopup", seen + 1);
    mDialogs.showZoomNotice();
  }
  setActive(mZoomOutButton, true);
  setActive(mZoomInButton, false);
  if (mPinchZoom) mPinchZoom->zoom(2);
}

void BoardScreenController::showZoomButtonsFor(bool zoomed) {
  if (mIsGameOver) return;  // the win took both buttons away
  setActive(mZoomOutButton, zoomed);
  setActive(mZoomInButton, !zoomed);
}

void BoardScreenController::onZoomOutButtonClicked() {
  deanimateMovableTiles();
  if (mPinchZoom) mPinchZoom->unzoom();
  setActive(mZoomOutButton, false);
  setActive(mZoomInButton, true);
}

// ---- buttons and keys
// ------------------------------------------------------------------------------------------------

void BoardScreenController::HandleButtonClick(GenericButton* button) {
  HandleButtonClickByName(buttonName(button));
}

bool BoardScreenController::HandleTabbingDown(GenericButton*) {
  TileCursor* cursor = scene().findObjectOfType<TileCursor>();
  if (!cursor) return false;
  cursor->focusBoard();
  return true;
}

namespace {
// The first time a player uses the movable-tiles switch, a page says what it shows and what it
// costs.
void showMovableTilesTutorial() {
  if (GameScreenController* game = GameScreenController::instance.get())
    game->ShowOneTimeOnlyTutorial(TutorialDialogsController::kMovableTiles);
}
}  // namespace

void BoardScreenController::HandleButtonClickByName(std::string_view name) {
  if (mIsGeneratingBoard) return;
  engine::Log::write("HandleButtonClick ", name, " mIsGeneratingBoard=", mIsGeneratingBoard);
  using Board = BoardScreenController;
  static constexpr auto shuffle = [](Board& b) {
    b.mDialogs.hideDeadEnd();
    b.onShuffleButtonClicked();
  };
  // The buttons the board answers and what each does; any other name does nothing.
  static constexpr std::pair<std::string_view, void (*)(Board&)> kButtons[] = {
      {names::kSwapTileSetButton, [](Board& b) { b.mDialogs.showOptions(false); }},
      {names::kZoomInButton, [](Board& b) { b.onZoomInButtonClicked(); }},
      {names::kZoomOutButton, [](Board& b) { b.onZoomOutButtonClicked(); }},
      {names::kCloseOptionsDialogButton, [](Board& b) { b.mDialogs.showOptions(false); }},
      {names::kHintButton, [](Board& b) { b.onHintButtonClicked(); }},
      {names::kShowRewardVideoForHintYesButton,
       [](Board& b) {
         b.mDialogs.putRewardQuestionAway();
         if (ScreenAds::IsRewardAdAvailable()) {
           ScreenAds::ShowRewardAd();
         } else {
           // No video to show does not deny the reward: every reward listener gets it at once.
           for (RewardAdListener* listener : b.scene().findObjectsOfType<RewardAdListener>()) {
             listener->OnRewardVideoCompleted();
             listener->OnRewardVideoClosed();
           }
         }
       }},
      // A dialog is put away by its own slide, which also clears the record of the dialog that is
      // up; the section's plain Hide would leave the board frozen behind a dialog that is gone.
      {names::kShowRewardVideoForHintNoButton, [](Board& b) { b.mDialogs.putRewardQuestionAway(); }},
      {names::kShuffleButton, shuffle},
      {names::kShuffleOnNoMoreMovesButton, shuffle},
      {names::kShowMovableButton,
       [](Board& b) {
         b.onShowMovableButtonClicked();
         showMovableTilesTutorial();
       }},
      {names::kHideMovableButton,
       [](Board& b) {
         b.onHideMovableButtonClicked();
         showMovableTilesTutorial();
       }},
      {names::kHelpButton, [](Board& b) { b.mDialogs.showOptions(false); }},
      {names::kNextBoardButton,
       [](Board& b) {
         b.stopBoardRoutines();
         engine::KeyValueStore::instance().flush();
         b.stopMusicAndSounds();
         ScreenAds::ShowInterstitial();
         b.loadSceneThroughLoadingScreen(names::kLevelSelectScene);
       }},
      {names::kOptionsButton,
       [](Board& b) {
         b.mDialogs.hideMessage();
         b.mDialogs.showOptions(true);
       }},
      {names::kRestartButton,
       [](Board& b) {
         b.stopBoardRoutines();
         b.stopMusicAndSounds();
         ScreenAds::ShowInterstitial();
         b.loadSceneThroughLoadingScreen(names::kGameScene);
       }},
      {names::kUndoButton, [](Board& b) { b.undoMove(); }},
      {names::kRedoButton, [](Board& b) { b.redoMove(); }},
      {names::kUndoOnNoMoreMovesButton, [](Board& b) { b.undoMove(); }},
      {names::kUndoToClearableButton, [](Board& b) { b.undoToLastClearablePosition(); }},
      // "Play again" deals anew, as it always has; the same deal is a choice of its own.
      {names::kSameDealButton,
       [](Board& b) {
         PlayRequest again;
         again.gameNumber = b.mSession.gameNumber();
         b.stopBoardRoutines();
         b.stopMusicAndSounds();
         ScreenAds::ShowInterstitial();
         LoadingScreenController::GoToGame(again);
       }},
      {names::kCheatButton, [](Board& b) { b.onCheatMoveButtonClicked(); }},
      {names::kCheatToNextBoardButton, [](Board& b) { b.CheatBoard(1); }},
      {names::kCheatToPrevBoardButton, [](Board& b) { b.CheatBoard(-1); }},
      {names::kQuitButton,
       [](Board& b) {
         b.stopBoardRoutines();
         b.stopMusicAndSounds();
         b.loadSceneThroughLoadingScreen(names::kTitleScene);
       }},
  };
  for (const auto& [button, action] : kButtons) {
    if (button == name) {
      action(*this);
      return;
    }
  }
}

void BoardScreenController::LateUpdate() {
  if (engine::InputLayer* deal = getComponent<engine::InputLayer>()) deal->setOpen(mIsGeneratingBoard);
}

void BoardScreenController::handleKeys() {
  using engine::Input;
  using engine::Key;
  // The back key is the deal's while it runs, else the table's: each only when its layer is the
  // topmost to answer it (a dialog or page above takes it first).
  const engine::InputLayer* answering =
      mIsGeneratingBoard ? getComponent<engine::InputLayer>() : engine::InputLayer::of(mTilesContainer.get());
  if (answering ? answering->hasBackKey() : engine::InputLayer::backKeyDown()) {
    if (mIsGeneratingBoard) {
      loadSceneThroughLoadingScreen(names::kLevelSelectScene);
    } else if (mIsGameOver) {
      stopBoardRoutines();
      if (auto* fx = SoundFxManager::GetInstance()) fx->StopAllSounds();
      loadSceneThroughLoadingScreen(names::kTitleScene);
    } else {
      mDialogs.showOptions(!mDialogs.optionsShown());
    }
  }
  if (Input::getKeyDown(Key::Home) || Input::getKeyDown(Key::Menu)) mDialogs.showOptions(true);
  // Undo: Ctrl+Z, Backspace and the pad's X button; redo: Ctrl+Y and the pad's Y button.
  const bool control = Input::getKey(Key::Control);
  if ((control && Input::getKeyDown(Key::Z)) || Input::getKeyDown(Key::Backspace) || Input::getJoystickButtonDown(2))
    undoMove();
  if ((control && Input::getKeyDown(Key::Y)) || Input::getJoystickButtonDown(3)) redoMove();
}

}  // namespace mahjong
