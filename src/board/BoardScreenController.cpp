// The board screen: creation (the game screen objects it works with), first enable, the frame step.
#include "board/BoardScreenController.h"

#include <cmath>

#include "audio/MusicManager.h"
#include "audio/SoundFxManager.h"
#include "game_screen/EndLevelDialogController.h"
#include "game_screen/HintButton.h"
#include "game_screen/NoMoreMovesDialog.h"
#include "game_screen/PinchZoom.h"
#include "game_screen/ShuffleButton.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Screen.h"
#include "platform/storage/KeyValueStore.h"
#include "progression/LevelManager.h"
#include "tiles/CurrentGameSettings.h"
#include "tiles/TileController.h"
#include "tiles/TileNames.h"
#include "ui/GenericDialogController.h"
#include "ui/LoadingScreenController.h"
#include "ui/MessageDialogController.h"
#include "ui/YesNoDialogController.h"
#include "util/BoardsData.h"

namespace mahjong {

const std::string BoardScreenController::BOARD_CREATION_STEP_CLEANING_UP = "BOARD_CREATION_STEP_CLEANING_UP";
const std::string BoardScreenController::BOARD_CREATION_STEP_MAKING_LAYERS = "BOARD_CREATION_STEP_MAKING_LAYERS";
const std::string BoardScreenController::BOARD_CREATION_STEP_ALMOST_DONE = "BOARD_CREATION_STEP_ALMOST_DONE";
const std::string BoardScreenController::BOARD_CREATION_STEP_DONE = "BOARD_CREATION_STEP_DONE";
bool BoardScreenController::isHelpDialogVisible;
bool BoardScreenController::ZOOM_ENABLED;

namespace {
const bool kRegistered = engine::ClassState::onReset([] {
  BoardScreenController::isHelpDialogVisible = false;
  BoardScreenController::ZOOM_ENABLED = true;
});
}  // namespace

BoardScreenController::BoardScreenController() {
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

namespace {
template <class T>
T* componentOf(engine::SceneObject* o) {
  return o ? o->getComponent<T>() : nullptr;
}
}  // namespace

void BoardScreenController::Awake() {
  engine::Scene& s = scene();
  guiCamera = componentOf<engine::Camera>(s.find("GUICamera"));
  if (!mEndLevelDialog) mEndLevelDialog = s.findObjectOfType<EndLevelDialogController>();
  tileNames = s.findObjectOfType<TileNames>();
  mTilesContainer = s.find("TilesContainer");
  mPinchZoom = componentOf<PinchZoom>(mTilesContainer.get());
  // However the zoom changes (the buttons, a double tap), the button that undoes it is shown.
  if (mPinchZoom) mPinchZoom->onZoomChanged.bind<&BoardScreenController::showZoomButtonsFor>(*this);
  mZoomInButton = s.find("ZoomInButton");
  mZoomOutButton = s.find("ZoomOutButton");
  mShowMovableButton = s.find("ShowMovableButton");
  mHideMovableButton = s.find("HideMovableButton");
  mCheatButton = s.find("CheatButton");
  mCheatToNextBoardButton = s.find("CheatToNextBoardButton");
  mCheatToPrevBoardButton = s.find("CheatToPrevBoardButton");
  mShuffleButton = componentOf<ShuffleButton>(s.find("ShuffleButton"));
  mShuffleOnNoMoreMovesButton = componentOf<ShuffleButton>(s.find("ShuffleOnNoMoreMovesButton"));
  mHintButton = componentOf<HintButton>(s.find("HintButton"));
  mLoaderMovieClip = s.find("LoaderMovieClip");
  mTileStatText = componentOf<engine::TextMesh>(s.find("TileStat/Text"));
  mTimerText = componentOf<engine::TextMesh>(s.find("Timer/Text"));
  mBestTimeText = componentOf<engine::TextMesh>(s.find("Timer/BestTimeText"));
  if (!mOptionsBoard) mOptionsBoard = componentOf<SectionController>(s.find(kOptionsBoardName));
  if (mOptionsBoard) mOptionsBoard->gameObject().sendMessage("setIsDuringGame", true);
  mOptionsButton = s.find("OptionsButton");
  if (!mNoMoreMovesDialog) mNoMoreMovesDialog = componentOf<NoMoreMovesDialog>(s.find("NoMoreMovesPopupDialog"));
  mMessageDialog = componentOf<MessageDialogController>(s.find("MessagePopupDialog"));
  if (!mZoomDialog) mZoomDialog = componentOf<MessageDialogController>(s.find("ZoomPopupDialog"));
  if (!mRewardDialog) mRewardDialog = componentOf<YesNoDialogController>(s.find("RewardDialog"));
  if (!mShufflingDialog) mShufflingDialog = componentOf<MessageDialogController>(s.find("ShufflingDialog"));
  if (mShufflingDialog) mShufflingDialog->SlideToHideNow();
  if (engine::SceneObject* win = s.find("WinParticleSystem")) {
    winParticleSystem = win->getComponent<engine::ParticleSystem>();
    if (winParticleSystem) {
      winParticleSystem->stop();
      winParticleSystem->setEmissionEnabled(false);
    }
    win->setActive(false);
  }
  mBackgroundPlane = s.find("BackgroundPlane");
  setActive(winObject, false);
  setText(mTimerText, "00:00");
}

// ---- first enable: take the settings and start the board -------------------------------------------------

void BoardScreenController::Start() {
  auto& store = engine::KeyValueStore::instance();
  if (mOptionsBoard) {
    mOptionsBoard->Hide();
    const float soundVolume = store.getFloat("soundVolume", 0.5f);
    if (auto* fx = SoundFxManager::GetInstance()) fx->SetGlobalVolume(soundVolume);
    const float musicVolume = store.getFloat("musicVolume", 1.0f);
    // The volume sliders are the options board's; they take their value by name.
    for (const auto& [slider, volume] : {std::pair{"SoundVolume", soundVolume}, std::pair{"MusicVolume", musicVolume}})
      if (engine::SceneObject* o = scene().find(slider))
        o->sendMessage("setValue", static_cast<float>(engine::roundToInt(100 * volume)));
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
  startLevel(currentGameSettings->boardData.xmlTextData, LevelManager::levelNo, false);
}

// ---- the frame step ------------------------------------------------------------------------------------

void BoardScreenController::Update() {
  // The message about a board that cannot be played has been put away: back to the level select.
  if (mShowsBrokenBoardMessage && !(mMessageDialog && mMessageDialog->IsVisible())) {
    mShowsBrokenBoardMessage = false;
    loadSceneThroughLoadingScreen("LevelSelectScene");
  }
  handlePointerInput();
  if (engine::Screen::width() != mLastScreenWidth || engine::Screen::height() != mLastScreenHeight) AdjustPositions();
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

void BoardScreenController::loadSceneThroughLoadingScreen(const std::string& sceneName) {
  LoadingScreenController::GoTo(sceneName);
}

void BoardScreenController::setText(const engine::Ref<engine::TextMesh>& text, const std::string& value) {
  if (text && text->text != value) text->setText(value);
}

void BoardScreenController::setActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->setActive(active);
}

void BoardScreenController::showEndLevelDialog(int timeSeconds, int previousBestSeconds, const std::string& timeText,
                                               const std::string& previousBestTimeText) {
  EndLevelDialogController* dialog = mEndLevelDialog.get();
  if (!dialog) return;
  setText(dialog->timeTMP, timeText);
  if (previousBestSeconds > 0) setText(dialog->previousBestTimeTMP, previousBestTimeText);
  dialog->previousBestTime = previousBestSeconds;
  dialog->time = timeSeconds;
  dialog->Show(true, false);
}

bool BoardScreenController::hudShuffleButtonCanShuffle() const {
  return !mShuffleButton || mShuffleButton->canShuffle();
}

bool BoardScreenController::isOptionsBoardVisible() const {
  return mOptionsBoard && mOptionsBoard->IsVisible();
}

void BoardScreenController::showOptionsBoard(bool show) {
  if (!mOptionsBoard) return;
  if (show) {
    mOptionsBoard->Show();
  } else {
    mOptionsBoard->Hide();
  }
}

bool BoardScreenController::acceptsTilePresses() const {
  return !isHelpDialogVisible && !mIsGeneratingBoard && !GenericDialogController::isDialogVisible &&
         !isOptionsBoardVisible();
}

}  // namespace mahjong
