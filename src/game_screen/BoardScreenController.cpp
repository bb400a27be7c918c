// The board screen: creation (the game screen objects it works with), first enable, the frame step.
#include "game_screen/BoardScreenController.h"

#include <cmath>

#include "audio/MusicManager.h"
#include "audio/SoundFxManager.h"
#include "game_screen/GameUI.h"
#include "game_screen/HintButton.h"
#include "game_screen/PinchZoom.h"
#include "game_screen/ShuffleButton.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/input/InputLayer.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/OptionsBoardController.h"
#include "tiles/CurrentGameSettings.h"
#include "tiles/TileController.h"
#include "tiles/TileNames.h"
#include "ui/LoadingScreenController.h"
#include "util/BoardsData.h"
#include "util/LevelManager.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"

namespace mahjong {

const std::string BoardScreenController::BOARD_CREATION_STEP_CLEANING_UP = "BOARD_CREATION_STEP_CLEANING_UP";
const std::string BoardScreenController::BOARD_CREATION_STEP_MAKING_LAYERS = "BOARD_CREATION_STEP_MAKING_LAYERS";
const std::string BoardScreenController::BOARD_CREATION_STEP_ALMOST_DONE = "BOARD_CREATION_STEP_ALMOST_DONE";
const std::string BoardScreenController::BOARD_CREATION_STEP_DONE = "BOARD_CREATION_STEP_DONE";
bool BoardScreenController::isHelpDialogVisible = engine::ClassState::field(isHelpDialogVisible, false);
bool BoardScreenController::ZOOM_ENABLED = engine::ClassState::field(ZOOM_ENABLED, true);

// The board lays out its own camera and starts its own music and services.
BoardScreenController::BoardScreenController() : ScreenController({.designCamera = false, .screenStart = false}) {
  registerReceivers();
}

void BoardScreenController::registerReceivers() {
  // The board's timed calls by name.
  addReceiver<&BoardScreenController::UpdateTime>("UpdateTime");
  addReceiver<&BoardScreenController::PlayWinCheerSound>("PlayWinCheerSound");
  addReceiver<&BoardScreenController::ShowEndDialogButtons>("ShowEndDialogButtons");
  addReceiver<&BoardScreenController::onCheatMoveButtonClicked>("onCheatMoveButtonClicked");
}

// ---- creation: the scene objects the board works with ---------------------------------------------------

void BoardScreenController::Awake() {
  engine::Scene& s = scene();
  // Every look-up that finds nothing is named in one log line when `find` goes; the debug buttons,
  // the options board and its sliders are absent from the game's own scene by design.
  SceneLookup find(s, "BoardScreenController::Awake");
  guiCamera = find.component<engine::Camera>(names::kGuiCamera);
  tileNames = s.findObjectOfType<TileNames>();
  mTilesContainer = find(names::kTilesContainer);
  mPinchZoom = mTilesContainer ? mTilesContainer->getComponent<PinchZoom>() : nullptr;
  // However the zoom changes (the buttons, a double tap), the button that undoes it is shown.
  if (mPinchZoom) mPinchZoom->onZoomChanged.bind<&BoardScreenController::showZoomButtonsFor>(*this);
  mZoomInButton = find(names::kZoomInButton);
  mZoomOutButton = find(names::kZoomOutButton);
  mShowMovableButton = find(names::kShowMovableButton);
  mHideMovableButton = find(names::kHideMovableButton);
  mCheatButton = find(names::kCheatButton);
  mCheatToNextBoardButton = find(names::kCheatToNextBoardButton);
  mCheatToPrevBoardButton = find(names::kCheatToPrevBoardButton);
  mShuffleButton = find.component<ShuffleButton>(names::kShuffleButton);
  mShuffleOnNoMoreMovesButton = find.component<ShuffleButton>(names::kShuffleOnNoMoreMovesButton);
  mHintButton = find.component<HintButton>(names::kHintButton);
  mLoaderMovieClip = find(names::kLoaderMovieClip);
  mTileStatText = find.component<engine::TextMesh>(names::kTileStatText);
  mTimerText = find.component<engine::TextMesh>(names::kTimerText);
  mBestTimeText = find.component<engine::TextMesh>(names::kTimerBestTimeText);
  mOptionsButton = find(names::kOptionsButton);
  mDialogs.find(s, find);
  if (engine::SceneObject* win = find(names::kWinParticleSystem)) {
    winParticleSystem = win->getComponent<engine::ParticleSystem>();
    if (winParticleSystem) {
      winParticleSystem->stop();
      winParticleSystem->setEmissionEnabled(false);
    }
    win->setActive(false);
  }
  mBackgroundPlane = find(names::kBackgroundPlane);
  // Switched off until they are wanted, so they are looked up among the inactive objects too.
  mUndoOnNoMoreMovesButton = s.findIncludingInactive(names::kUndoOnNoMoreMovesButton);
  mBar.find(s, find);
  mSession.addListener(&mBar);
  mGameUI = s.findObjectOfType<GameUI>(true);
  setActive(winObject, false);
  setText(mTimerText, "00:00");
}

// ---- first enable: take the settings and start the board -------------------------------------------------

void BoardScreenController::Start() {
  auto& store = engine::KeyValueStore::instance();
  if (OptionsBoardController* options = mDialogs.optionsBoard()) {
    options->Hide();
    const float soundVolume = store.getFloat("soundVolume", 0.5f);
    if (auto* fx = SoundFxManager::GetInstance()) fx->SetGlobalVolume(soundVolume);
    const float musicVolume = store.getFloat("musicVolume", 1.0f);
    options->SetVolumeSliders(soundVolume, musicVolume);
  }
  currentGameSettings = CurrentGameSettings::instance;
  setActive(winObject, false);
  deanimateMovableTiles();
  if (!currentGameSettings) {
    engine::Log::write("BoardScreenController::Start there is no CurrentGameSettings; the board stays empty");
    return;
  }
  tileSpritesSet = currentGameSettings->tileSpritesSet;
  if (currentGameSettings->backgroundTexture && mBackgroundPlane) {
    if (auto* r = mBackgroundPlane->getComponent<engine::Renderer>()) {
      const float repeat = static_cast<float>(currentGameSettings->backgroundTilingRepeat);
      r->material.mainTexture = currentGameSettings->backgroundTexture;
      r->material.mainTexture->repeat = true;
      r->material.textureScale = {repeat, repeat};
    }
  }
  startLevel(currentGameSettings->boardData.xmlTextData, mPlay.board > 0 ? mPlay.board : LevelManager::levelNo, false);
}

// ---- the frame step ------------------------------------------------------------------------------------

// The screen-size watch (AdjustPositions) runs before it, driven by the engine for every screen.
void BoardScreenController::Update() {
  // The message about a board that cannot be played has been put away: back to the level select.
  if (mDialogs.brokenBoardPutAway()) {
    loadSceneThroughLoadingScreen(names::kLevelSelectScene);
  }
  mSolver.takeAnswer(mSession);
  mBar.refresh(mSession, {isBoardReady(), mIsGameOver, mDialogs.deadEndShown()});
  handlePointerInput();
  handleKeys();
}

// ---- the game screen's other objects -------------------------------------------------------------------------

void BoardScreenController::playSound(const engine::AudioClipRef& clip, bool loop) {
  SoundFxManager* fx = SoundFxManager::GetInstance();
  if (!clip || !fx) return;
  if (loop) {
    fx->Loop(clip);
  } else {
    fx->Play(clip);
  }
}

void BoardScreenController::stopMusicAndSounds() {
  if (auto* music = MusicManager::GetInstance()) music->StopMusic();
  if (auto* fx = SoundFxManager::GetInstance()) fx->StopAllSounds();
}

void BoardScreenController::loadSceneThroughLoadingScreen(std::string_view sceneName) {
  LoadingScreenController::GoTo(sceneName);
}

void BoardScreenController::setText(const engine::Ref<engine::TextMesh>& text, const std::string& value) {
  if (text && text->text != value) text->setText(value);
}

void BoardScreenController::setActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->setActive(active);
}

bool BoardScreenController::hudShuffleButtonCanShuffle() const {
  return mSession.shuffles().any();
}

bool BoardScreenController::acceptsTilePresses() const {
  // A dialog or a notice that is up holds the focus, and with it the keys and the presses.
  const bool focused = !mTilesContainer || (engine::InputLayer::keysReach(*mTilesContainer) &&
                                            !engine::InputLayer::isCovered(*mTilesContainer));
  return !isHelpDialogVisible && !mIsGeneratingBoard && focused && !mDialogs.optionsShown();
}

}  // namespace mahjong
