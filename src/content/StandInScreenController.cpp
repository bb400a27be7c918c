// The stand-in title and level-select screens.
#include "content/StandInScreenController.h"

#include <cmath>

#include "content/BoardsLoader.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "progression/LevelManager.h"
#include "tiles/CurrentGameSettings.h"
#include "ui/GenericButton.h"
#include "ui/GenericDialogController.h"
#include "ui/LoadingScreenController.h"
#include "util/Util.h"

namespace mahjong::content {

using namespace engine;

int StandInScreenController::numberOfTimesThisScreenHasBeenVisited = 0;

namespace {
const bool kRegistered =
    ClassState::onReset([] { StandInScreenController::numberOfTimesThisScreenHasBeenVisited = 0; });
constexpr float kStickRepeatSeconds = 0.3f;
constexpr float kStickThreshold = 0.6f;

int boardCount() {
  return static_cast<int>(BoardsLoader::gameBoards().size());
}
}  // namespace

void StandInScreenController::Start() {
  (void)kRegistered;
  ScreenController::Start();  // the scene's music
  // No dialog of the game scene is up here, whatever the record says after the end of a game.
  GenericDialogController::isDialogVisible = false;
  GenericDialogController::currentlyVisibleDialog.reset();
  if (kind != Kind::LevelSelect) return;
  // Every fourth visit of the level select shows an interstitial, whatever the pacing says.
  if (++numberOfTimesThisScreenHasBeenVisited == 4) {
    Log::write("calling ShowInterstitial");
    numberOfTimesThisScreenHasBeenVisited = 0;
    ShowInterstitial(true);
  }
  // After a won board the next one is offered, else the one last played.
  int board = LevelManager::levelNo > 0 ? LevelManager::levelNo : LevelManager::GetLastPlayedLevelNumber();
  if (board > 0 && LevelManager::IsBeaten(board)) ++board;
  choose(board);
  Log::write("StandInScreenController the level select offers board ", mChosen);
}

void StandInScreenController::choose(int board) {
  const int count = boardCount();
  if (count == 0) return;
  // Past either end the choice wraps around.
  mChosen = ((board - 1) % count + count) % count + 1;
  showChoice();
}

void StandInScreenController::showChoice() {
  const auto& boards = BoardsLoader::gameBoards();
  if (mChosen < 1 || mChosen > static_cast<int>(boards.size())) return;
  if (boardNumberText) boardNumberText->setText("Board " + std::to_string(mChosen));
  if (boardNameText) boardNameText->setText(boards[static_cast<size_t>(mChosen) - 1].name);
  if (boardStatsText) {
    const int wins = LevelManager::GetNumberOfWins(mChosen);
    const int best = LevelManager::GetBestTimeMiliseconds(mChosen);
    std::string stats = "Not won yet";
    if (wins > 0) stats = "Won " + std::to_string(wins) + (wins == 1 ? " time" : " times");
    if (best > 0) stats += "  \u00b7  best " + Util::GetTimeTextFromSeconds(static_cast<float>(best / 1000));
    boardStatsText->setText(stats);
  }
}

void StandInScreenController::play() {
  if (kind == Kind::Title) {
    LoadingScreenController::GoTo("LevelSelectScene");
    return;
  }
  const auto& boards = BoardsLoader::gameBoards();
  if (mChosen < 1 || mChosen > static_cast<int>(boards.size())) return;
  LevelManager::levelNo = mChosen;
  LevelManager::SetLastPlayedLevelNumber(mChosen);
  if (CurrentGameSettings* settings = CurrentGameSettings::instance.get())
    settings->boardData = boards[static_cast<size_t>(mChosen) - 1];
  Log::write("StandInScreenController play board ", mChosen);
  LoadingScreenController::GoTo("GameScene");
}

void StandInScreenController::back() {
  if (kind == Kind::LevelSelect) {
    LoadingScreenController::GoTo("TitleScene");
  } else {
    Util::CustomApplicationQuit();
  }
}

void StandInScreenController::HandleButtonClick(GenericButton* button) {
  const std::string& name = buttonName(button);
  Log::write("StandInScreenController::HandleButtonClick ", name);
  if (name == "PlayButton") play();
  if (name == "BackButton") back();
  if (name == "PreviousBoardButton") choose(mChosen - 1);
  if (name == "FollowingBoardButton") choose(mChosen + 1);
}

void StandInScreenController::Update() {
  SectionController::Update();
  if (Input::getKeyDown(Key::Return) || Input::getKeyDown(Key::KeypadEnter) || Input::getJoystickButtonDown(0)) play();
  if (Input::getKeyDown(Key::Escape) || Input::getJoystickButtonDown(1)) back();
  if (kind != Kind::LevelSelect) return;
  if (Input::getKeyDown(Key::Left)) choose(mChosen - 1);
  if (Input::getKeyDown(Key::Right)) choose(mChosen + 1);
  // The stick (and the D-pad of a game pad) steps through the boards while held.
  const float h = Input::getAxis("Horizontal");
  const float now = Time::unscaledTime();
  if (std::fabs(h) > kStickThreshold && !Input::getKey(Key::Left) && !Input::getKey(Key::Right)) {
    if (mLastStickMove < 0 || now - mLastStickMove >= kStickRepeatSeconds) {
      choose(mChosen + (h > 0 ? 1 : -1));
      mLastStickMove = now;
    }
  } else {
    mLastStickMove = -1;
  }
}

}  // namespace mahjong::content
