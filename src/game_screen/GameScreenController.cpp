// The game screen: the start barrier, the game's events, the back key, help and the win screen.
#include "game_screen/GameScreenController.h"

#include "audio/SoundFxManager.h"
#include "game_screen/EndLevelDialogController.h"
#include "game_screen/GameBoard.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "progression/LevelManager.h"
#include "ui/GameEventManager.h"
#include "ui/GenericButton.h"
#include "ui/LoadingScreenController.h"
#include "ui/YesNoDialogController.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

Ref<GameScreenController> GameScreenController::instance;

namespace {
const bool kRegistered = ClassState::onReset([] { GameScreenController::instance.reset(); });
// The TV box's overscan: the main camera shows this much more of the world around the board, so
// that the board stands clear of the screen's edges.
constexpr float kTvOrthographicGrowth = 1.2f;
}  // namespace

GameScreenController::GameScreenController() {
  (void)kRegistered;
  addReceiver<&GameScreenController::OnHelpScreenClosed>("OnHelpScreenClosed");
}

// ---- subscriptions ----------------------------------------------------------------------------------

namespace {
struct Subscription {
  GameEventList<GameEvent>* list;
  const char* name;
  void (GameScreenController::*handler)();
};
const Subscription kSubscriptions[] = {
    {&GameEventManager::BoardCreated, "BoardCreated", &GameScreenController::OnBoardCreated},
    {&GameEventManager::GameStart, "GameStart", &GameScreenController::OnGameStart},
    {&GameEventManager::GameOverLost, "GameOverLost", &GameScreenController::OnGameOverLost},
    {&GameEventManager::GameOverWin, "GameOverWin", &GameScreenController::OnGameOverWin},
    {&GameEventManager::GameInitialize, "GameInitialize", &GameScreenController::OnGameInitialize},
    {&GameEventManager::GamePause, "GamePause", &GameScreenController::OnGamePause},
    {&GameEventManager::GameUnpause, "GameUnpause", &GameScreenController::OnGameUnpause},
};
}  // namespace

// Each handler is removed before it is added, so it stands in each list once.
void GameScreenController::subscribe() {
  for (const Subscription& s : kSubscriptions) {
    GameEvent h{this, s.name, [this, fn = s.handler] { (this->*fn)(); }};
    s.list->remove(h);
    s.list->add(h);
  }
  MonoStartedEvent started{this, "MonoStarted", [this](SceneObject* o) { OnMonoStartedEvent(o); }};
  GameEventManager::MonoStarted.remove(started);
  GameEventManager::MonoStarted.add(started);
}

void GameScreenController::unsubscribe() {
  for (const Subscription& s : kSubscriptions) s.list->remove({this, s.name, nullptr});
  GameEventManager::MonoStarted.remove({this, "MonoStarted", nullptr});
}

// ---- moments ------------------------------------------------------------------------------------------

void GameScreenController::Awake() {
  GameEventManager::AddMonoObjectStartedToWaitFor(gameObject());
  GameEventManager::MonoAllObjectWaitingHadBeenStarted.add(
      {this, "MonoAllObjectWaitingHadBeenStarted",
       [this](SceneObject* o) { OnMonoAllObjectWaitingHadBeenStarted(o); }});
  instance = this;
  tutorialDialogController = scene().find("TutorialDialog");
  endLevelDialogController = scene().findObjectOfType<EndLevelDialogController>(true);
  optionsDialogController = scene().find("OptionsDialog");
  subscribe();
  AdjustPositions();
}

void GameScreenController::Start() {
  Application::setTargetFrameRate(LevelManager::targetFrameRate);
  yesNoDialogController = scene().findObjectOfType<YesNoDialogController>(true);
  if (yesNoDialogController) yesNoDialogController->SlideToHide();
  AdjustPositions();
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->StopAllSounds();
  if (!optionsDialogController) optionsDialogController = scene().find("OptionsDialog");
  showOptionsDialog(false);
  pausedText = scene().find("PausedText");
  // With nothing else registered at the barrier, this starts the game at once (GameStart).
  GameEventManager::TriggerMonoStartedEvent(gameObject());
  setEnabled(true);
  SetupAds();
  ShowBannerAd(true);
  GameEventManager::TriggerGameInitialize();
}

void GameScreenController::AdjustPositions() {
  Camera* main = Camera::main();
  Util::FitAspectRatio(14, 10, main);
  if (SceneObject* gui = scene().find("GUICamera")) guiCamera = gui->getComponent<Camera>();
  // The growth is taken from the size the scene gave the camera, not added at each layout: a TV
  // starts with it, and a resized window would otherwise shrink the board a little more each time.
  if (main && mBaseOrthographicSize < 0) mBaseOrthographicSize = main->orthographicSize;
  if (Util::isTV() && main) main->orthographicSize = mBaseOrthographicSize + kTvOrthographicGrowth;
  SectionController::AdjustPositions();
}

void GameScreenController::Update() {
  SectionController::Update();
  if (Input::getKeyDown(Key::F1))
    GameEventManager::TriggerGamePause();
  else if (Input::getKeyDown(Key::F2))
    GameEventManager::TriggerGameUnpause();

  const bool back = Input::getKeyDown(Key::Escape) || Input::getKeyDown(Key::Menu) || Input::getJoystickButtonDown(1) ||
                    Input::getKeyDown(Key::Home);
  if (!back) return;
  if (isTutorialVisible()) {
    tutorialDialogController->setActive(false);
    return;
  }
  if (!optionsDialogController || GameEventManager::state == GameEventManager::GameStateGameOverWin ||
      (endLevelDialogController && endLevelDialogController->IsVisible()))
    return;
  if (isOptionsDialogVisible()) {
    GameEventManager::timeSinceLastClick = Time::time();
    GameEventManager::TriggerGameUnpause();
    showOptionsDialog(false);
  } else {
    // Opening with the back key does not pause the game (the options button does).
    if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->Play(sfx->popupOpenSound);
    showOptionsDialog(true);
  }
}

void GameScreenController::OnDisable() {
  unsubscribe();
}

void GameScreenController::OnDestroy() {
  GameEventManager::RemoveAllDelegates();
  // The all-started subscription is this screen's too: without removing it, the next game scene
  // would start its game twice (once for its own screen, once for this one's stale handler).
  GameEventManager::MonoAllObjectWaitingHadBeenStarted.remove({this, "MonoAllObjectWaitingHadBeenStarted", nullptr});
  if (instance == this) instance.reset();
}

// ---- buttons ------------------------------------------------------------------------------------------

void GameScreenController::HandleButtonClick(GenericButton* button) {
  const std::string name = button ? button->name() : std::string();
  if (name == "BackButton") {
    LoadingScreenController::GoTo("TitleScene");
  } else if (name == "ContinueLevelButton") {
    LevelManager::levelNo = LevelManager::levelNo + 1;
  } else if (name == "OptionsButton") {
    if (scene().find("OptionsDialog")) {
      showOptionsDialog(true);
      GameEventManager::TriggerGamePause();
    }
  } else if (name == "HelpButton") {
    SceneObject* board = scene().find("HelpBoard");
    if (!board && helpBoard) {
      board = &scene().instantiate(helpBoard);
      if (guiCamera) guiCamera->gameObject().setActive(false);
    }
    if (board) {
      if (auto* gameBoard = scene().findObjectOfType<GameBoard>(true)) gameBoard->setHelpDialogVisible(true);
      board->broadcastMessage("HideAcknowledgementButton");
      board->transform().setPosition({0, 0, 0});
    }
  } else if (name == "QuitButton") {
    SceneLoader::load("TitleScene");
  }
  Log::write("GamsScreenController::HandleButtonClick ", name);
}

void GameScreenController::OnHelpScreenClosed() {
  if (auto* gameBoard = scene().findObjectOfType<GameBoard>(true)) gameBoard->setHelpDialogVisible(false);
  if (guiCamera) guiCamera->gameObject().setActive(true);
}

// ---- events -----------------------------------------------------------------------------------------------

void GameScreenController::OnGameStart() {
  Unpause();
  hidePausedText();
}

void GameScreenController::OnGameOverLost() {
  Log::write("GameScreenCOntroller::GameOverLost");
}

void GameScreenController::OnGameOverWin() {
  if (SceneObject* keypad = scene().find("KeypadButtons")) keypad->setActive(false);
  showOptionsDialog(false);
  ShowGameWinScreen();
}

void GameScreenController::OnGamePause() {
  Log::write("GameScreenController::Pause");
  Pause();
}

void GameScreenController::OnGameUnpause() {
  Log::write("GameScreenController::Unpause");
  Unpause();
}

void GameScreenController::OnMonoStartedEvent(SceneObject* object) {
  Log::write("onMonoStartedEvent ", object ? object->name() : std::string());
}

void GameScreenController::OnMonoAllObjectWaitingHadBeenStarted(SceneObject*) {
  GameEventManager::TriggerGameStart();
}

void GameScreenController::Pause() {
  if (isPaused) return;
  setEnabled(true);
  isPaused = true;
}

void GameScreenController::Unpause() {
  hidePausedText();
  isPaused = false;
  Time::setTimeScale(1);
}

void GameScreenController::ShowGameWinScreen() {
  if (SceneObject* options = scene().find("OptionsButton")) options->setActive(false);
  Unpause();
  showOptionsDialog(false);
  if (endLevelDialogController) endLevelDialogController->Show(true, false);
  hidePausedText();
  LevelManager::SetBeaten(LevelManager::levelNo);
}

// ---- the dialogs of later screens -----------------------------------------------------------------------

bool GameScreenController::isOptionsDialogVisible() const {
  return optionsDialogController && optionsDialogController->activeInHierarchy();
}

void GameScreenController::showOptionsDialog(bool show) {
  if (optionsDialogController) optionsDialogController->sendMessage("Show", show);
}

bool GameScreenController::isTutorialVisible() const {
  return tutorialDialogController && tutorialDialogController->activeInHierarchy();
}

void GameScreenController::hidePausedText() {
  if (pausedText) pausedText->setActive(false);
}

}  // namespace mahjong
