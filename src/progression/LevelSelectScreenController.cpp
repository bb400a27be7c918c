// The level select's start sequence, its keys and its buttons.
#include "progression/LevelSelectScreenController.h"

#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "progression/LevelButton.h"
#include "progression/LevelManager.h"
#include "progression/LevelSelectPlane.h"
#include "ui/GenericButton.h"
#include "ui/GenericDialogController.h"
#include "ui/SwipingPlane.h"
#include "util/ObjectNames.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;
namespace n = names::level_select;

int LevelSelectScreenController::numberOfTimesThisScreenHasBeenVisited = 0;

namespace {
const bool kRegistered =
    ClassState::onReset([] { LevelSelectScreenController::numberOfTimesThisScreenHasBeenVisited = 0; });
}

void LevelSelectScreenController::Awake() {
  (void)kRegistered;
  ScreenController::Awake();
  if (!cantPlayLevelDialog) cantPlayLevelDialog = scene().findIncludingInactive(n::kCantPlayLevelDialog);
  if (SceneObject* plane = scene().find(n::kScrollingPlane)) mPlane = plane->getComponent<SwipingPlane>();
}

void LevelSelectScreenController::bringIntoView(LevelButton& button, float seconds) {
  if (!mPlane) return;
  mPlane->FocusToPageNumber(mPlane->GetPageNumberForObject(button.gameObject()), seconds);
  // The keys start from the board in view.
  if (auto* plane = dynamic_cast<LevelSelectPlane*>(mPlane.get())) plane->focusButton(&button);
}

void LevelSelectScreenController::Start() {
  ScreenController::Start();
  Camera* camera = Camera::main();
  Util::FitAspectRatio(14, 10, camera);
  if (camera) {
    const Rect safe = Screen::safeArea();
    bottomPosition = camera->screenToWorldPoint({0, safe.y, 0});
    topPosition = camera->screenToWorldPoint({safe.x, safe.y + safe.height, 0});
  }
  // No dialog of the scene left behind is up here, whatever the record says.
  GenericDialogController::isDialogVisible = false;
  GenericDialogController::currentlyVisibleDialog.reset();
  if (Util::isTV())
    if (SceneObject* tv = scene().find(n::kTv)) tv->setActive(false);

  const int newlyUnlocked = LevelManager::GetLastNewlyUnlockedLevelNumber();
  const int lastPlayed = LevelManager::GetLastPlayedLevelNumber();
  Log::write("lastUnlockedLevelNumber=", lastPlayed);
  const std::vector<LevelButton*> buttons = scene().findObjectsOfType<LevelButton>();
  LevelManager::numberOfLevels = static_cast<int>(buttons.size());

  for (LevelButton* button : buttons) {
    const std::string& name = button->gameObject().name();
    Log::write("levelNumber=", name);
    const int number = LevelButton::levelNumberFromName(name);
    if (newlyUnlocked == -1 && number == 1) {
      bringIntoView(*button, -1);
      break;
    }
    if (number == lastPlayed) {
      button->PlayUnlockSequence();
      bringIntoView(*button, kFocusSeconds);
      break;
    }
    LevelButton::cantPlayLevelDialog = cantPlayLevelDialog;
  }
  for (LevelButton* button : buttons) {
    const std::string& name = button->gameObject().name();
    Log::write("checking if we need to focus to levelNumber=", name);
    if (LevelButton::levelNumberFromName(name) == LevelManager::GetLastPlayedLevelNumber()) {
      Log::write("focus to levelNumber=", name);
      bringIntoView(*button, kFocusSeconds);
      break;
    }
  }

  ++numberOfTimesThisScreenHasBeenVisited;
  if (numberOfTimesThisScreenHasBeenVisited == kVisitsPerInterstitial) {
    Log::write("calling ShowInterstitial");
    numberOfTimesThisScreenHasBeenVisited = 0;
    askForInterstitial();
  }
}

void LevelSelectScreenController::Update() {
  SectionController::Update();
  const bool back = Input::getKeyDown(Key::Escape) || Input::getJoystickButtonDown(1);
  if (back || Input::getKeyDown(Key::Home) || Input::getKeyDown(Key::Menu)) SceneLoader::load("TitleScene");
}

void LevelSelectScreenController::HandleButtonClick(GenericButton* button) {
  const std::string& name = buttonName(button);
  Log::write("LevelSelectScreenController::HandleButtonClick ", name);
  if (name == n::kBackButton) SceneLoader::load("TitleScene");
  if (name == n::kRateButton) openRatePage();
}

void LevelSelectScreenController::askForInterstitial() {
  ShowInterstitial(true);
}

void LevelSelectScreenController::openRatePage() {
  Log::write("LevelSelectScreenController: the rating page opens once the rate service is in");
}

}  // namespace mahjong
