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
#include "progression/LevelSelectPlane.h"
#include "progression/MahjongLevelButton.h"
#include "services/PolicyLink.h"
#include "services/ScreenAds.h"
#include "ui/GenericButton.h"
#include "ui/GenericDialogController.h"
#include "ui/SwipingPlane.h"
#include "util/GameInProgress.h"
#include "util/LevelManager.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;
namespace n = names::level_select;

// Runs the level select from its start to the choice that leaves it. Awake finds the plane and the
// dialog, and Start relies on them to turn to the right page and to hand the dialog to the level
// buttons. Keys and buttons then load other scenes. An answer to the discard question is matched
// with the board button held in MahjongLevelButton::waitingForAnswer, which completes the click
// that raised the question. The visit counter is class-wide, so it carries on from one screen to
// the next.
int LevelSelectScreenController::numberOfTimesThisScreenHasBeenVisited =
    ClassState::field(numberOfTimesThisScreenHasBeenVisited, 0);

// A dialog already assigned is kept; the search includes inactive objects, so a hidden dialog is
// found as well.
void LevelSelectScreenController::Awake() {
  if (!cantPlayLevelDialog) cantPlayLevelDialog = scene().findIncludingInactive(n::kCantPlayLevelDialog);
  if (auto* plane =
          SceneLookup(scene(), "LevelSelectScreenController::Awake").component<SwipingPlane>(n::kScrollingPlane))
    mPlane = plane;
}

// Without a plane this does nothing. The page is turned first, then the focus is set; a plane of
// another kind only turns.
void LevelSelectScreenController::bringIntoView(LevelButton& button, float seconds) {
  if (!mPlane) return;
  mPlane->FocusToPageNumber(mPlane->GetPageNumberForObject(button.gameObject()), seconds);
  // The keys start from the board in view.
  if (auto* plane = dynamic_cast<LevelSelectPlane*>(mPlane.get())) plane->focusButton(&button);
}

void LevelSelectScreenController::Start() {
  Camera* camera = Camera::main();
  // The view is fitted before the corners below are converted, since screenToWorldPoint depends on
  // the camera's size.
  Util::FitAspectRatio(14, 10, camera);
  if (camera) {
    const Rect safe = Screen::safeArea();
    bottomPosition = camera->screenToWorldPoint({0, safe.y, 0});
    topPosition = camera->screenToWorldPoint({safe.x, safe.y + safe.height, 0});
  }
  // No dialog of the scene left behind is up here, whatever the record says.
  GenericDialogController::isDialogVisible = false;
  // Cleared along with the flag, as both are class-wide and outlast a scene.
  GenericDialogController::currentlyVisibleDialog.reset();
  if (Util::isTV())
    if (SceneObject* tv = scene().find(n::kTv)) tv->setActive(false);

  const int newlyUnlocked = LevelManager::GetLastNewlyUnlockedLevelNumber();
  const int lastPlayed = LevelManager::GetLastPlayedLevelNumber();
  Log::write("lastUnlockedLevelNumber=", lastPlayed);
  const std::vector<LevelButton*> buttons = scene().findObjectsOfType<LevelButton>();
  // This count is the upper limit GetLastPlayedLevelNumber checks against, so the read in the
  // second loop uses the number of boards in this scene.
  LevelManager::numberOfLevels = static_cast<int>(buttons.size());

  // The first button that meets either test ends the loop, so the order of the list matters when
  // two would match.
  for (LevelButton* button : buttons) {
    const std::string& name = button->gameObject().name();
    Log::write("levelNumber=", name);
    const int number = LevelButton::levelNumberFromName(name);
    // -1 from the store means no board is marked newly unlocked; the -1 passed on as seconds asks
    // for the plane's default speed.
    if (newlyUnlocked == -1 && number == 1) {
      bringIntoView(*button, -1);
      break;
    }
    if (number == lastPlayed) {
      bringIntoView(*button, kFocusSeconds);
      // The sparkles burst once the board's page has slid into view: on a page still out of
      // sight they were spent where nobody saw them.
      Ref<LevelButton> celebrated(button);
      // The wait is 0.1 + 0.05 = 0.15 seconds. The callback tests its Ref before use because it
      // runs well after this loop.
      invoke(kUnlockSequence, kFocusSeconds + kUnlockAfterArrivalSeconds, [celebrated] {
        if (celebrated) celebrated->PlayUnlockSequence();
      });
      break;
    }
    LevelButton::cantPlayLevelDialog = cantPlayLevelDialog;
  }
  // Runs whichever way the first loop ended, and its call comes later: with board 1 shown above
  // and 5 played last, the view goes on to 5.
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
  // Tested after the increment and set back to 0, so visits 4, 8 and 12 ask.
  if (numberOfTimesThisScreenHasBeenVisited == kVisitsPerInterstitial) {
    Log::write("calling ShowInterstitial");
    numberOfTimesThisScreenHasBeenVisited = 0;
    askForInterstitial();
  }
}

void LevelSelectScreenController::Update() {
  const bool back = Input::getKeyDown(Key::Escape) || Input::getJoystickButtonDown(1);
  if (back || Input::getKeyDown(Key::Home) || Input::getKeyDown(Key::Menu)) SceneLoader::load(names::kTitleScene);
}

void LevelSelectScreenController::HandleButtonClick(GenericButton* button) {
  const std::string& name = buttonName(button);
  Log::write("LevelSelectScreenController::HandleButtonClick ", name);
  if (name == n::kBackButton) SceneLoader::load(names::kTitleScene);
  if (name == n::kRateButton) openRatePage();
  if (name == n::kDiscardGameYesButton || name == n::kDiscardGameNoButton) {
    if (auto* question = scene().findIncludingInactive(n::kDiscardGameDialog))
      if (auto* dialog = question->getComponent<GenericDialogController>()) dialog->SlideToHide();
    // The pointer is taken before the Ref is emptied, so either answer clears the waiting button
    // and is used once.
    MahjongLevelButton* waiting = MahjongLevelButton::waitingForAnswer.get();
    MahjongLevelButton::waitingForAnswer.reset();
    if (name == n::kDiscardGameYesButton && waiting) {
      Log::write("The game in progress is dropped for board ", waiting->levelNo);
      // The saved game is dropped before the start, as startBoard does not discard another board's
      // game itself.
      GameInProgress::discard();
      waiting->startBoard();
    }
  }
}

void LevelSelectScreenController::askForInterstitial() {
  ScreenAds::ShowInterstitial(true);
}

void LevelSelectScreenController::openRatePage() {
  PolicyLink::OpenRateLink();
}

}  // namespace mahjong
