// The game screen: the start barrier, the game's events, the back key, help and the win screen.
#include "game_screen/GameScreenController.h"

#include "audio/SoundFxManager.h"
#include "game_screen/BoardScreenController.h"
#include "game_screen/EndLevelDialogController.h"
#include "game_screen/NoMoreMovesDialog.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputLayer.h"
#include "platform/render/Camera.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/HelpBoardController.h"
#include "services/ScreenAds.h"
#include "ui/GameEventManager.h"
#include "ui/GenericButton.h"
#include "ui/LoadingScreenController.h"
#include "ui/OptionsDialogController.h"
#include "ui/TutorialDialogsController.h"
#include "ui/YesNoDialogController.h"
#include "util/LevelManager.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

Ref<GameScreenController> GameScreenController::instance = ClassState::field(instance, {});

namespace {
// The TV box's overscan: the main camera shows this much more of the world around the board, so
// that the board stands clear of the screen's edges.
constexpr float kTvOrthographicGrowth = 1.2f;
}  // namespace

// The game screen beside the board does its own camera and start.
GameScreenController::GameScreenController() : ScreenController({.designCamera = false, .screenStart = false}) {
  addReceiver<&GameScreenController::OnHelpScreenClosed>("OnHelpScreenClosed");
}

// ---- subscriptions ----------------------------------------------------------------------------------

namespace {
// One row ties an event list to the name and the method this screen answers it with. Both
// subscribe and unsubscribe walk the same table, so an event added as a row is also removed again.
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
    // The method pointer is copied into the lambda, which keeps nothing of the loop's row, only
    // this screen. That raw pointer is why the entries have to be gone before the screen is.
    GameEvent h{this, s.name, [this, fn = s.handler] { (this->*fn)(); }};
    s.list->remove(h);
    s.list->add(h);
  }
  MonoStartedEvent started{this, "MonoStarted", [this](SceneObject* o) { OnMonoStartedEvent(o); }};
  GameEventManager::MonoStarted.remove(started);
  GameEventManager::MonoStarted.add(started);
}

void GameScreenController::unsubscribe() {
  // No function is needed for removal: the owner and the name identify the entry, so the name must
  // be the one used when it was added.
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
  tutorialDialogController = scene().findObjectOfType<TutorialDialogsController>(true);
  endLevelDialogController = scene().findObjectOfType<EndLevelDialogController>(true);
  optionsDialogController = scene().findObjectOfType<OptionsDialogController>(true);
  mNoMoreMovesDialog = scene().findObjectOfType<NoMoreMovesDialog>(true);
  subscribe();
  AdjustPositions();
}

void GameScreenController::Start() {
  Application::setTargetFrameRate(LevelManager::targetFrameRate);
  yesNoDialogController = scene().findObjectOfType<YesNoDialogController>(true);
  if (yesNoDialogController) yesNoDialogController->SlideToHide();
  AdjustPositions();
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->StopAllSounds();
  if (!optionsDialogController) optionsDialogController = scene().findObjectOfType<OptionsDialogController>(true);
  pausedText = SceneLookup(scene(), "GameScreenController::Start")(names::kPausedText);
  showOptionsDialog(false);
  // With nothing else registered at the barrier, this starts the game at once (GameStart).
  GameEventManager::TriggerMonoStartedEvent(gameObject());
  setEnabled(true);
  ScreenAds::SetupAds();
  ScreenAds::ShowBannerAd(true);
  GameEventManager::TriggerGameInitialize();
}

void GameScreenController::AdjustPositions() {
  Camera* main = Camera::main();
  Util::FitAspectRatio(14, 10, main);
  if (SceneObject* gui = scene().find(names::kGuiCamera)) guiCamera = gui->getComponent<Camera>();
  // The growth is taken from the size the scene gave the camera, not added at each layout: a TV
  // starts with it, and a resized window would otherwise shrink the board a little more each time.
  if (main && mBaseOrthographicSize < 0) mBaseOrthographicSize = main->orthographicSize;
  if (Util::isTV() && main) main->orthographicSize = mBaseOrthographicSize + kTvOrthographicGrowth;
  SectionController::AdjustPositions();
}

void GameScreenController::Update() {
  if (Input::getKeyDown(Key::F1))
    GameEventManager::TriggerGamePause();
  else if (Input::getKeyDown(Key::F2))
    GameEventManager::TriggerGameUnpause();

  // The first dead end of a player's games explains the ways out (the dialog stays under the page).
  if (!mDeadEndTutorialAsked && mNoMoreMovesDialog && mNoMoreMovesDialog->IsVisible()) {
    mDeadEndTutorialAsked = true;
    ShowOneTimeOnlyTutorial(TutorialDialogsController::kNoMoreMoves);
  }

  const bool menu = Input::getKeyDown(Key::Menu) || Input::getKeyDown(Key::Home);
  if (!menu && !InputLayer::backKeyDown()) return;
  // The back key is this screen's to answer for the board's table and for the options dialog, each
  // only when its layer is the topmost that answers it: not during the deal, not under a page.
  if (!menu) {
    const SceneObject* table = scene().find(names::kTilesContainer);
    const InputLayer* tableLayer = table ? table->getComponent<InputLayer>() : nullptr;
    const InputLayer* optionsLayer =
        optionsDialogController ? optionsDialogController->getComponent<InputLayer>() : nullptr;
    if (tableLayer && !tableLayer->hasBackKey() && !(optionsLayer && optionsLayer->hasBackKey())) return;
  }
  // The help page answers the back key itself (in this frame too, if it has just closed).
  if (mHelpBoard || mHelpClosedFrame == Time::frameCount()) return;
  if (isTutorialVisible()) {
    tutorialDialogController->Hide();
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
    // Opened with the back key or with the gear, the options dialog pauses the game (and its clock).
    if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->Play(sfx->popupOpenSound);
    showOptionsDialog(true);
    GameEventManager::TriggerGamePause();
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
  // The next scene's screen may already have put itself here in its Awake; clearing without the
  // check would drop that newer one.
  if (instance == this) instance.reset();
}

// ---- buttons ------------------------------------------------------------------------------------------

void GameScreenController::HandleButtonClick(GenericButton* button) {
  const std::string name = button ? button->name() : std::string();
  using GameScreen = GameScreenController;
  // The buttons the game screen answers and what each does; any other name does nothing.
  static constexpr std::pair<std::string_view, void (*)(GameScreen&)> kButtons[] = {
      {names::kBackButton, [](GameScreen&) { LoadingScreenController::GoTo(names::kTitleScene); }},
      {names::kContinueLevelButton, [](GameScreen&) { LevelManager::levelNo = LevelManager::levelNo + 1; }},
      {names::kOptionsButton,
       [](GameScreen& s) {
         if (s.optionsDialogController) {
           s.showOptionsDialog(true);
           GameEventManager::TriggerGamePause();
         }
       }},
      {names::kHelpButton, [](GameScreen& s) { s.openHelp(); }},
      {names::kQuitButton, [](GameScreen&) { SceneLoader::load(names::kTitleScene); }},
  };
  for (const auto& [buttonName, action] : kButtons) {
    if (buttonName == name) {
      action(*this);
      break;
    }
  }
  Log::write("GamsScreenController::HandleButtonClick ", name);
}

// Help over the game: a fresh page from the template each time (the one the scene may hold is
// used instead when there is one), drawn by its own camera while the HUD's is off. The game waits
// while the player reads.
void GameScreenController::openHelp() {
  if (mHelpBoard) return;
  // Help is asked for from the options dialog, which makes way for the page and comes back when
  // the page closes: the player was in the dialog, not in the game.
  mHelpFromOptions = isOptionsDialogVisible();
  if (mHelpFromOptions) showOptionsDialog(false);
  HelpBoardController* board = scene().findObjectOfType<HelpBoardController>();
  if (!board && helpBoard) {
    board = scene().instantiate(helpBoard).getComponent<HelpBoardController>();
    if (guiCamera) guiCamera->gameObject().setActive(false);
  }
  if (!board) return;
  mHelpBoard = board;
  Ref<GameScreenController> self(this);
  board->onClosedDuringGame = [self] {
    if (self) self->OnHelpScreenClosed();
  };
  if (auto* gameBoard = scene().findObjectOfType<BoardScreenController>(true)) gameBoard->setHelpDialogVisible(true);
  board->HideAcknowledgementButton();
  board->transform().setPosition({0, 0, 0});
  board->Show();
  GameEventManager::TriggerGamePause();
}

void GameScreenController::OnHelpScreenClosed() {
  if (auto* gameBoard = scene().findObjectOfType<BoardScreenController>(true)) gameBoard->setHelpDialogVisible(false);
  if (guiCamera) guiCamera->gameObject().setActive(true);
  mHelpBoard.reset();
  mHelpClosedFrame = Time::frameCount();
  if (mHelpFromOptions) {
    // Back to the dialog the page was opened from; the game stays paused under it.
    mHelpFromOptions = false;
    showOptionsDialog(true);
    return;
  }
  GameEventManager::TriggerGameUnpause();
}

// ---- tutorials -----------------------------------------------------------------------------------------------

void GameScreenController::ShowTutorial(const std::string& topic) {
  KeyValueStore::instance().setInt(tutorialKey(topic), 1);
  TutorialDialogsController* tutorial = tutorialDialogController.get();
  if (!tutorial) return;
  tutorial->Show(true, false, topic);
  Pause();
}

void GameScreenController::ShowOneTimeOnlyTutorial(const std::string& topic) {
  if (KeyValueStore::instance().getInt(tutorialKey(topic), 0) != 0) return;
  ShowTutorial(topic);
}

// ---- events -----------------------------------------------------------------------------------------------

void GameScreenController::OnGameStart() {
  // Clears whatever pause state was left over, so that a game begins at time scale 1.
  Unpause();
  hidePausedText();
}

// The first board a player sees starts with the page on how to take a pair.
void GameScreenController::OnBoardCreated() {
  ShowOneTimeOnlyTutorial(TutorialDialogsController::kFirstGame);
}

void GameScreenController::OnGameOverLost() {
  Log::write("GameScreenCOntroller::GameOverLost");
}

void GameScreenController::OnGameOverWin() {
  if (SceneObject* keypad = scene().find(names::kKeypadButtons)) keypad->setActive(false);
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
  // The clock of the game (and everything else on game time) stands still while it is paused.
  Time::setTimeScale(0);
}

// Has no check of isPaused, unlike Pause, because the game's start and the win also call it to
// force the normal time scale.
void GameScreenController::Unpause() {
  hidePausedText();
  isPaused = false;
  Time::setTimeScale(1);
}

void GameScreenController::ShowGameWinScreen() {
  if (SceneObject* options = scene().find(names::kOptionsButton)) options->setActive(false);
  Unpause();
  showOptionsDialog(false);
  if (endLevelDialogController) endLevelDialogController->Show(true, false);
  hidePausedText();
  LevelManager::SetBeaten(LevelManager::levelNo);
}

// ---- the dialogs ----------------------------------------------------------------------------------------------

bool GameScreenController::isOptionsDialogVisible() const {
  return optionsDialogController && optionsDialogController->IsVisible();
}

void GameScreenController::showOptionsDialog(bool show) {
  if (optionsDialogController) optionsDialogController->Show(show);
}

bool GameScreenController::isTutorialVisible() const {
  return tutorialDialogController && tutorialDialogController->IsVisible();
}

void GameScreenController::hidePausedText() {
  if (pausedText) pausedText->setActive(false);
}

}  // namespace mahjong
