// The board screen: creation, first enable, the frame step, and its calls into the game screen.
#include "board/BoardScreenController.h"

#include <cmath>

#include "board/BoardsData.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Screen.h"
#include "platform/storage/KeyValueStore.h"
#include "audio/MusicManager.h"
#include "audio/SoundFxManager.h"
#include "game_screen/EndLevelDialogController.h"
#include "game_screen/HintButton.h"
#include "game_screen/PinchZoom.h"
#include "game_screen/ShuffleButton.h"
#include "progression/LevelManager.h"
#include "ui/GenericDialogController.h"
#include "ui/LoadingScreenController.h"
#include "ui/MessageDialogController.h"
#include "tiles/CurrentGameSettings.h"
#include "tiles/TileController.h"
#include "tiles/TileNames.h"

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

engine::TextMesh* textOf(engine::SceneObject* o) { return o ? o->getComponent<engine::TextMesh>() : nullptr; }
}  // namespace

BoardScreenController::BoardScreenController() { registerReceivers(); }

void BoardScreenController::registerReceivers() {
  // Operations reached by name: timed calls, and messages the game screen's objects send.
  addReceiver<&BoardScreenController::UpdateTime>("UpdateTime");
  addReceiver<&BoardScreenController::PlayWinCheerSound>("PlayWinCheerSound");
  addReceiver<&BoardScreenController::ShowEndDialogButtons>("ShowEndDialogButtons");
  addReceiver<&BoardScreenController::onCheatMoveButtonClicked>("onCheatMoveButtonClicked");
  addReceiver<&BoardScreenController::onShuffleButtonClicked>("onShuffleButtonClicked");
  addReceiver<&BoardScreenController::onHintButtonClicked>("onHintButtonClicked");
  addReceiver<&BoardScreenController::ShowMessageDialog>("ShowMessageDialog");
  addReceiver<&BoardScreenController::AdjustPositions>("AdjustPositions");
}

// ---- creation: the scene objects the board works with ---------------------------------------------------

engine::SceneObject* BoardScreenController::findAnywhere(std::string_view nameOrPath) const {
  if (engine::SceneObject* o = scene().find(nameOrPath)) return o;
  const size_t slash = nameOrPath.find('/');
  const std::string_view first = nameOrPath.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
  engine::SceneObject* found = nullptr;
  scene().forEachObject([&](engine::SceneObject& o) {
    if (found || !o.activeInHierarchy() || o.name() != first) return;
    engine::SceneObject* target = rest.empty() ? &o : o.find(rest);
    if (target && target->activeInHierarchy()) found = target;
  });
  return found;
}

void BoardScreenController::Awake() {
  if (engine::SceneObject* gui = findAnywhere("GUICamera")) guiCamera = gui->getComponent<engine::Camera>();
  if (!mEndLevelDialog)
    if (auto* dialog = scene().findObjectOfType<EndLevelDialogController>()) mEndLevelDialog = &dialog->gameObject();
  tileNames = scene().findObjectOfType<TileNames>();
  mTilesContainer = findAnywhere("TilesContainer");
  mZoomInButton = findAnywhere("ZoomInButton");
  mZoomOutButton = findAnywhere("ZoomOutButton");
  mShowMovableButton = findAnywhere("ShowMovableButton");
  mHideMovableButton = findAnywhere("HideMovableButton");
  mCheatButton = findAnywhere("CheatButton");
  mCheatToNextBoardButton = findAnywhere("CheatToNextBoardButton");
  mCheatToPrevBoardButton = findAnywhere("CheatToPrevBoardButton");
  mShuffleButtonObject = findAnywhere("ShuffleButton");
  mShuffleOnNoMoreMovesButtonObject = findAnywhere("ShuffleOnNoMoreMovesButton");
  mHintButtonObject = findAnywhere("HintButton");
  mLoaderMovieClip = findAnywhere("LoaderMovieClip");
  mTileStatText = textOf(findAnywhere("TileStat/Text"));
  mTimerText = textOf(findAnywhere("Timer/Text"));
  mBestTimeText = textOf(findAnywhere("Timer/BestTimeText"));
  if (!mOptionsBoard) mOptionsBoard = findAnywhere("OptionsBoard");
  if (mOptionsBoard) callOnObject(mOptionsBoard, "setIsDuringGame", true);
  mOptionsButton = findAnywhere("OptionsButton");
  if (!mNoMoreMovesDialog) mNoMoreMovesDialog = findAnywhere("NoMoreMovesPopupDialog");
  mMessageDialog = findAnywhere("MessagePopupDialog");
  if (!mZoomDialog) mZoomDialog = findAnywhere("ZoomPopupDialog");
  if (!mRewardDialog) mRewardDialog = findAnywhere("RewardDialog");
  if (!mShufflingDialog) mShufflingDialog = findAnywhere("ShufflingDialog");
  callOnObject(mShufflingDialog, "SlideToHideNow");
  if (engine::SceneObject* win = findAnywhere("WinParticleSystem")) {
    winParticleSystem = win->getComponent<engine::ParticleSystem>();
    if (winParticleSystem) {
      winParticleSystem->stop();
      winParticleSystem->setEmissionEnabled(false);
    }
    win->setActive(false);
  }
  mBackgroundPlane = findAnywhere("BackgroundPlane");
  setActive(winObject, false);
  setText(mTimerText, "00:00");
}

// ---- first enable: take the settings and start the board -------------------------------------------------

void BoardScreenController::Start() {
  auto& store = engine::KeyValueStore::instance();
  if (mOptionsBoard) {
    callOnObject(mOptionsBoard, "Hide");
    const float soundVolume = store.getFloat("soundVolume", 0.5f);
    if (auto* fx = SoundFxManager::GetInstance()) fx->SetGlobalVolume(soundVolume);
    const float musicVolume = store.getFloat("musicVolume", 1.0f);
    for (const auto& [slider, volume] : {std::pair{"SoundVolume", soundVolume}, std::pair{"MusicVolume", musicVolume}})
      if (engine::SceneObject* s = findAnywhere(slider)) s->sendMessage("setValue", static_cast<float>(engine::roundToInt(100 * volume)));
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
  handlePointerInput();
  if (engine::Screen::width() != mLastScreenWidth || engine::Screen::height() != mLastScreenHeight) AdjustPositions();
  handleKeys();
}

// ---- calls into the game screen's other objects ------------------------------------------------------------

void BoardScreenController::callOnObject(const engine::Ref<engine::SceneObject>& object, std::string_view operation,
                                         const engine::Value& arg) {
  if (!object) return;
  const bool shows = operation == "SlideToShow" || operation == "Show";
  const bool hides = operation == "SlideToHide" || operation == "SlideToHideNow" || operation == "Hide";
  if (shows || hides) {
    bool known = false;
    for (auto& [o, shown] : mSectionsShown)
      if (o == object) {
        shown = shows;
        known = true;
      }
    if (!known) mSectionsShown.emplace_back(object, shows);
  }
  object->sendMessage(operation, arg);
}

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

void BoardScreenController::loadSceneThroughLoadingScreen(const std::string& sceneName) { LoadingScreenController::GoTo(sceneName); }

void BoardScreenController::setText(const engine::Ref<engine::TextMesh>& text, const std::string& value) {
  if (text && text->text != value) text->setText(value);
}

void BoardScreenController::setActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->setActive(active);
}

void BoardScreenController::showEndLevelDialog(int timeSeconds, int previousBestSeconds) {
  mEndLevelReport.shown = true;
  mEndLevelReport.time = timeSeconds;
  mEndLevelReport.previousBestTime = previousBestSeconds;
  EndLevelDialogController* dialog = mEndLevelDialog ? mEndLevelDialog->getComponent<EndLevelDialogController>() : nullptr;
  if (!dialog) return;
  setText(dialog->timeTMP, mEndLevelReport.timeText);
  if (previousBestSeconds > 0) setText(dialog->previousBestTimeTMP, mEndLevelReport.previousBestTimeText);
  dialog->previousBestTime = previousBestSeconds;
  dialog->time = timeSeconds;
  dialog->Show(true, false);
}

void BoardScreenController::setPinchZoomOriginalPosition(engine::Vec3 position) {
  if (auto* zoom = mTilesContainer ? mTilesContainer->getComponent<PinchZoom>() : nullptr) zoom->originalPos = position;
}

namespace {
template <class T>
T* componentOf(const engine::Ref<engine::SceneObject>& o) {
  return o ? o->getComponent<T>() : nullptr;
}
}  // namespace

// No HUD shuffle button: shuffling is allowed.
bool BoardScreenController::hudShuffleButtonCanShuffle() const {
  auto* button = componentOf<ShuffleButton>(mShuffleButtonObject);
  return !button || button->canShuffle();
}
// No HUD shuffle button: the shuffles are counted (not unlimited).
bool BoardScreenController::hudShuffleButtonIsUnlimited() const {
  auto* button = componentOf<ShuffleButton>(mShuffleButtonObject);
  return button && button->isUnlimited;
}
// No hint button: hinting is allowed.
bool BoardScreenController::hintButtonCanHint() const {
  auto* button = componentOf<HintButton>(mHintButtonObject);
  return !button || button->canHint();
}
bool BoardScreenController::isAnyDialogVisible() const { return GenericDialogController::isDialogVisible; }

// A dialog says itself whether it is shown (a hidden dialog stays active at its hidden place); a
// section of the game screen without its class yet goes by what the board last told it.
bool BoardScreenController::isSectionVisible(const engine::Ref<engine::SceneObject>& section) const {
  if (!section) return false;
  if (auto* dialog = section->getComponent<SectionController>()) return dialog->IsVisible();
  for (const auto& [object, shown] : mSectionsShown)
    if (object == section) return shown;
  return false;
}
bool BoardScreenController::isOptionsBoardVisible() const { return isSectionVisible(mOptionsBoard); }

}  // namespace mahjong
