// The board screen: creation (the game screen objects it works with), first enable, the frame step.
#include "board/BoardScreenController.h"

#include <cmath>

#include "audio/MusicManager.h"
#include "audio/SoundFxManager.h"
#include "game_screen/EndLevelDialogController.h"
#include "game_screen/GameUI.h"
#include "game_screen/HintButton.h"
#include "game_screen/NoMoreMovesDialog.h"
#include "game_screen/PinchZoom.h"
#include "game_screen/ShuffleButton.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/OptionsBoardController.h"
#include "tiles/CurrentGameSettings.h"
#include "tiles/TileController.h"
#include "tiles/TileNames.h"
#include "ui/GenericDialogController.h"
#include "ui/LoadingScreenController.h"
#include "ui/MessageDialogController.h"
#include "ui/YesNoDialogController.h"
#include "util/BoardsData.h"
#include "util/LevelManager.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"

namespace mahjong {

// Sets the board screen up and drives it frame by frame. Awake gathers references to the scene's
// objects and puts some of them in their starting state; Start relies on those references to apply
// the stored volumes and the background, then starts the level. Update follows with the solver's
// answer, the undo and count display, and input, in that order. The small helpers at the end
// accept missing objects, so a scene may lack optional parts.
const std::string BoardScreenController::BOARD_CREATION_STEP_CLEANING_UP = "BOARD_CREATION_STEP_CLEANING_UP";
const std::string BoardScreenController::BOARD_CREATION_STEP_MAKING_LAYERS = "BOARD_CREATION_STEP_MAKING_LAYERS";
const std::string BoardScreenController::BOARD_CREATION_STEP_ALMOST_DONE = "BOARD_CREATION_STEP_ALMOST_DONE";
const std::string BoardScreenController::BOARD_CREATION_STEP_DONE = "BOARD_CREATION_STEP_DONE";
// Static, so the flag is shared by all board screens and does not end with one of them. While it
// is true, acceptsTilePresses refuses presses.
bool BoardScreenController::isHelpDialogVisible = engine::ClassState::field(isHelpDialogVisible, false);
bool BoardScreenController::ZOOM_ENABLED = engine::ClassState::field(ZOOM_ENABLED, true);
// Starts as nullopt, so having no difficulty set stays distinct from each real difficulty,
// Standard included.
std::optional<Difficulty> BoardScreenController::launchDifficulty =
    engine::ClassState::field(launchDifficulty, std::nullopt);

BoardScreenController::BoardScreenController() {
  registerReceivers();
}

// Each string is the key a timed call uses to find its method. The compiler checks the method
// pointer but not the string, so renaming a method means checking the places that use its name as
// text.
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
  // The guard keeps a dialog that was already set and searches only when the reference is empty.
  // The same pattern protects the other guarded look-ups below.
  if (!mEndLevelDialog) mEndLevelDialog = s.findObjectOfType<EndLevelDialogController>();
  tileNames = s.findObjectOfType<TileNames>();
  mTilesContainer = find(names::kTilesContainer);
  // The zoom component sits on the tiles container, so without a container there is no zoom and
  // the binding below is skipped.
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
  if (!mOptionsBoard) mOptionsBoard = s.findObjectOfType<OptionsBoardController>(true);
  // Marks the options board as opened from within a game; Start later hides it and fills its
  // sliders.
  if (mOptionsBoard) mOptionsBoard->isDuringGame = true;
  mOptionsButton = find(names::kOptionsButton);
  if (!mNoMoreMovesDialog) mNoMoreMovesDialog = find.component<NoMoreMovesDialog>(names::kNoMoreMovesPopupDialog);
  mMessageDialog = find.component<MessageDialogController>(names::kMessagePopupDialog);
  if (!mZoomDialog) mZoomDialog = find.component<MessageDialogController>(names::kZoomPopupDialog);
  if (!mRewardDialog) mRewardDialog = find.component<YesNoDialogController>(names::kRewardDialog);
  if (!mShufflingCard) mShufflingCard = find(names::kShufflingCard);
  // The card's own scale is recorded before the card is hidden. Only x is kept, so one number
  // stands for the size; without a card the field keeps its earlier value.
  if (mShufflingCard) mShufflingCardScale = mShufflingCard->transform().localScale().x;
  setActive(mShufflingCard, false);
  if (engine::SceneObject* win = find(names::kWinParticleSystem)) {
    // The reference is taken first, then emission is stopped and switched off, and the object is
    // deactivated last. winParticleSystem therefore stays usable for a later win although its
    // object is inactive.
    winParticleSystem = win->getComponent<engine::ParticleSystem>();
    if (winParticleSystem) {
      winParticleSystem->stop();
      winParticleSystem->setEmissionEnabled(false);
    }
    win->setActive(false);
  }
  mBackgroundPlane = find(names::kBackgroundPlane);
  mUndoButton = find(names::kUndoButton);
  mRedoButton = find(names::kRedoButton);
  // Switched off until they are wanted, so they are looked up among the inactive objects too.
  mUndoOnNoMoreMovesButton = s.findIncludingInactive(names::kUndoOnNoMoreMovesButton);
  mLostBoardNotice = s.findIncludingInactive(names::kLostBoardNotice);
  mBoardCounts = s.findIncludingInactive(names::kBoardCounts);
  mGameUI = s.findObjectOfType<GameUI>(true);
  setActive(winObject, false);
  setText(mTimerText, "00:00");
}

// ---- first enable: take the settings and start the board -------------------------------------------------

void BoardScreenController::Start() {
  auto& store = engine::KeyValueStore::instance();
  // The stored volumes are read only when there is an options board. The defaults, 0.5 for sound
  // and 1.0 for music, apply when nothing is stored. Sound volume goes to the effects manager and
  // the sliders, music volume here to the sliders alone.
  if (mOptionsBoard) {
    mOptionsBoard->Hide();
    const float soundVolume = store.getFloat("soundVolume", 0.5f);
    if (auto* fx = SoundFxManager::GetInstance()) fx->SetGlobalVolume(soundVolume);
    const float musicVolume = store.getFloat("musicVolume", 1.0f);
    if (mOptionsBoard) mOptionsBoard->SetVolumeSliders(soundVolume, musicVolume);
  }
  currentGameSettings = CurrentGameSettings::instance;
  setActive(winObject, false);
  deanimateMovableTiles();
  // Everything below reads the settings, so without them the method returns before startLevel and
  // no board is created.
  if (!currentGameSettings) {
    engine::Log::write("BoardScreenController::Start there is no CurrentGameSettings; the board stays empty");
    return;
  }
  tileSpritesSet = currentGameSettings->tileSpritesSet;
  if (currentGameSettings->backgroundTexture && mBackgroundPlane) {
    if (auto* r = mBackgroundPlane->getComponent<engine::Renderer>()) {
      const float repeat = static_cast<float>(currentGameSettings->backgroundTilingRepeat);
      r->material.mainTexture = currentGameSettings->backgroundTexture;
      // Repeat must be on for the scale below to tile the picture: with a repeat of 3, texture
      // coordinates run from 0 to 3 and the picture appears three times in each direction. Without
      // it the edge pixels would be stretched instead.
      r->material.mainTexture->repeat = true;
      r->material.textureScale = {repeat, repeat};
    }
  }
  // A positive mPlay.board takes precedence over the level manager's number: 7 starts board 7,
  // while 0 falls back to levelNo. The layout text comes from the settings in both cases.
  startLevel(currentGameSettings->boardData.xmlTextData, mPlay.board > 0 ? mPlay.board : LevelManager::levelNo, false);
}

// ---- the frame step ------------------------------------------------------------------------------------

// The screen-size watch (AdjustPositions) runs before it, driven by the engine for every screen.
void BoardScreenController::Update() {
  // The message about a board that cannot be played has been put away: back to the level select.
  if (mShowsBrokenBoardMessage && !(mMessageDialog && mMessageDialog->IsVisible())) {
    // Cleared before the scene change is asked for, so later frames do not ask again. A missing
    // dialog counts as one that was put away, so the player is not left waiting on a message that
    // cannot be shown.
    mShowsBrokenBoardMessage = false;
    loadSceneThroughLoadingScreen(names::kLevelSelectScene);
  }
  // The solver's answer is taken before the display is refreshed, so the refresh can already use
  // it. Input comes last, so what a press changes reaches this refresh on the next frame.
  takeSolverAnswer();
  refreshUndoAndCounts();
  handlePointerInput();
  handleKeys();
}

// ---- the game screen's other objects -------------------------------------------------------------------------

void BoardScreenController::playSound(const engine::AudioClipRef& clip, bool loop) {
  SoundFxManager* fx = SoundFxManager::GetInstance();
  // An empty clip or a missing sound manager means silence, so callers need not check either.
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
  // Text that is already shown is not set again, which makes this cheap to call repeatedly with
  // the same value.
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
  // A previous best of 0 or less means there is no time to show, so the text is left as it was.
  // The number itself is still handed to the dialog below.
  if (previousBestSeconds > 0) setText(dialog->previousBestTimeTMP, previousBestTimeText);
  dialog->previousBestTime = previousBestSeconds;
  dialog->time = timeSeconds;
  if (engine::SceneObject* number = dialog->gameObject().findInDescendants(names::kGameNumberText))
    if (auto* mesh = number->getComponent<engine::TextMesh>()) mesh->setText(dealTitle("\n"));
  // Shown last, once the times and the game title are in place.
  dialog->Show(true, false);
}

bool BoardScreenController::hudShuffleButtonCanShuffle() const {
  // Answered from the session's shuffles rather than from the button, so it works when the scene
  // has no shuffle button.
  return mSession.shuffles().any();
}

bool BoardScreenController::isOptionsBoardVisible() const {
  // A scene without an options board counts as one where it is not visible, so presses are not
  // blocked for that reason.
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
  // All four conditions must hold: no help dialog, no board being generated, no generic dialog and
  // no options board. One of them failing is enough to refuse the press.
  return !isHelpDialogVisible && !mIsGeneratingBoard && !GenericDialogController::isDialogVisible &&
         !isOptionsBoardVisible();
}

}  // namespace mahjong
