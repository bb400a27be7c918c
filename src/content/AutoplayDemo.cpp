// The autoplay demo: the deal's solution, pressed through the same pointer path a player uses.
#include "content/AutoplayDemo.h"

#include <chrono>
#include <utility>
#include <vector>

#include "board/BoardSolver.h"
#include "game_screen/BoardScreenController.h"
#include "game_screen/EndLevelDialogController.h"
#include "game_screen/NoMoreMovesDialog.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "progression/LevelSelectScreenController.h"
#include "screens/TitleScreenController.h"
#include "services/GDPRDialog.h"
#include "services/GDPRDialogController.h"
#include "services/RateDialogController.h"
#include "services/ads/AdMobController.h"
#include "tiles/TileController.h"
#include "tiles/TileSettingsBoardController.h"
#include "ui/SwipingPlane.h"
#include "ui/TutorialDialogsController.h"
#include "util/LevelManager.h"
#include "util/ObjectNames.h"

namespace mahjong::content {

using engine::InputEvent;

TileController* AutoplayDemo::nextTile() {
  for (const TilesPair& pair : mBoard->pairs()) {
    if (!pair.tile1 || !pair.tile2 || pair.tile1->isMatched()) continue;
    // The first tile of the pair is pressed first; once it is selected, its partner.
    return pair.tile1->isTileSelected() ? pair.tile2.get() : pair.tile1.get();
  }
  return nextTileOfThePlan();
}

TileController* AutoplayDemo::nextTileOfThePlan() {
  const PlaySession& session = mBoard->session();
  if (session.model().inPlayCount() == 0) return nullptr;
  if (!mPlanned) {
    // A game carried on has no deal to follow: the solver finds a way to clear it from here.
    mPlanned = true;
    BoardSolver::Budget budget;
    budget.time = std::chrono::milliseconds(3000);
    BoardSolver::Result r = BoardSolver::solve(session.model(), budget);
    engine::Log::write("AutoplayDemo plans the game carried on: ", BoardSolver::verdictName(r.verdict), ", ",
                       r.solution.size(), " pairs");
    mPlan = std::move(r.solution);
  }
  const auto& tiles = mBoard->allTiles();
  auto tileOf = [&](TileId id) -> TileController* {
    return id >= 0 && static_cast<size_t>(id) < tiles.size() ? tiles[static_cast<size_t>(id)].get() : nullptr;
  };
  for (const auto& [a, b] : mPlan) {
    if (!session.model().state(a).inPlay) continue;
    return session.selected() == a ? tileOf(b) : tileOf(a);
  }
  // No plan (the solver ran out of time, or the position is lost): any free pair.
  const auto pairs = session.freePairs();
  if (pairs.empty()) return nullptr;
  return session.selected() == pairs.front().first ? tileOf(pairs.front().second) : tileOf(pairs.front().first);
}

bool AutoplayDemo::goalMet() const {
  if (goal == "lost") return mBoard->bar().showsLostBoardNotice();
  auto* deadEnd = scene().findObjectOfType<NoMoreMovesDialog>();
  return deadEnd && deadEnd->IsVisible() && !engine::Tweens::isTweening(deadEnd->gameObject());
}

TileController* AutoplayDemo::nextLosingTile() {
  if (mLosingPartner && mLosingPartner->isMatched()) mLosingPartner = {};
  if (TileController* partner = mLosingPartner.get()) {
    mLosingPartner = {};
    return partner;
  }
  const BoardModel& model = mBoard->model();
  TileId bestA = kNoTile, bestB = kNoTile;
  int fewest = 1 << 30;
  std::vector<std::pair<TileId, TileId>> pairs;
  model.forEachFreePair([&](TileId a, TileId b) {
    pairs.emplace_back(a, b);
    return false;
  });
  for (auto [a, b] : pairs) {
    BoardModel after = model;
    for (TileId t : {a, b}) after.takeOut(t);
    int left = 0;
    after.forEachFreePair([&left](TileId, TileId) {
      ++left;
      return false;
    });
    if (left < fewest) fewest = left, bestA = a, bestB = b;
  }
  // The board's tile at the model tile's place.
  auto tileOf = [&](TileId id) -> TileController* {
    if (id == kNoTile) return nullptr;
    const auto& place = model.place(id);
    for (const auto& t : mBoard->unmatchedTiles())
      if (t && t->getLayerIndex() == place.layer && t->getAnchorRow() == place.row &&
          t->getAnchorColumn() == place.column)
        return t.get();
    return nullptr;
  };
  TileController* first = tileOf(bestA);
  if (TileController* partner = tileOf(bestB)) mLosingPartner = partner;
  if (first) engine::Log::write("AutoplayDemo plays to lose: ", fewest, " moves will be left");
  return first;
}

// The end-of-level dialog's "next board" button, once it is shown and the dialog has come to rest.
engine::SceneObject* AutoplayDemo::nextBoardButton() const {
  engine::SceneObject* button = scene().find(names::kNextBoardButton);
  auto* dialog = scene().findObjectOfType<EndLevelDialogController>();
  if (!button || !dialog || !dialog->IsVisible() || engine::Tweens::isTweening(dialog->gameObject())) return nullptr;
  return button;
}

// The button of the board to play, or the pager dot of its page while another page is in view;
// nothing while the pages move.
engine::SceneObject* AutoplayDemo::levelSelectTarget() const {
  const int unlocked = LevelManager::GetLastNewlyUnlockedLevelNumber();
  engine::SceneObject* button = unlocked > 0 ? scene().find(std::to_string(unlocked)) : nullptr;
  if (!button) button = scene().find(std::to_string(LevelManager::GetLastPlayedLevelNumber()));
  if (!button) button = scene().find("1");  // a board played last that the list no longer has
  engine::SceneObject* planeObject = scene().find(names::level_select::kScrollingPlane);
  auto* plane = planeObject ? planeObject->getComponent<SwipingPlane>() : nullptr;
  if (!button || !plane || engine::Tweens::isTweening(*planeObject)) return nullptr;
  const int page = plane->GetPageNumberForObject(*button);
  if (page == plane->currentPageIndex + 1) return button;
  return scene().find("Pager/Pager" + std::to_string(page));
}

void AutoplayDemo::tapThroughTheScreensBeforeTheGame() {
  if (mReleasePending) {
    engine::Input::push({InputEvent::Type::PointerUp, mPressPosition});
    mReleasePending = false;
    return;
  }
  const double now = engine::Time::unscaledTimeExact();
  if (mNextPressTime < 0) mNextPressTime = now + kSecondsOnEachScreen;
  if (now + 1e-6 < mNextPressTime) return;
  engine::SceneObject* target = nullptr;
  if (scene().findObjectOfType<TileSettingsBoardController>())
    target = scene().find(std::string(names::tile_style::kTileSettingsBoard) + "/" +
                          std::string(names::tile_style::kContinueButton));
  else if (scene().findObjectOfType<LevelSelectScreenController>())
    target = levelSelectTarget();
  engine::Camera* camera = engine::Camera::main();
  if (!target || !camera) return;
  engine::Log::write("AutoplayDemo taps ", target->name());
  mPressPosition = camera->worldToScreenPoint(target->transform().position()).xy();
  engine::Input::push({InputEvent::Type::PointerDown, mPressPosition});
  mReleasePending = true;
  mNextPressTime = now + kSecondsOnEachScreen;
}

void AutoplayDemo::press(const engine::Camera& camera, engine::Vec3 world) {
  mPressPosition = camera.worldToScreenPoint(world).xy();
  engine::Input::push({InputEvent::Type::PointerDown, mPressPosition});
  mReleasePending = true;
}

namespace {
// The frontmost camera that draws the object's layer.
engine::Camera* cameraFor(const engine::SceneObject& o) {
  engine::Camera* best = nullptr;
  for (engine::Camera* c : engine::Camera::allCameras())
    if (c->isActiveAndEnabled() && c->seesLayer(o.layer()) && (!best || c->depth > best->depth)) best = c;
  return best;
}

bool isMoving(const engine::SceneObject& o) {
  for (const engine::SceneObject* p = &o; p; p = p->parent())
    if (engine::Tweens::isTweening(*p)) return true;
  return false;
}
}  // namespace

void AutoplayDemo::playFromTheTitle() {
  if (mReleasePending) {
    engine::Input::push({InputEvent::Type::PointerUp, mPressPosition});
    mReleasePending = false;
    return;
  }
  if (mPressedPlay) return;
  engine::SceneObject* play = scene().find(names::kPlayButton);
  engine::Camera* camera = play ? cameraFor(*play) : nullptr;
  const double now = engine::Time::unscaledTimeExact();
  if (!camera || isMoving(*play)) {
    mStillSince = -1;
    return;
  }
  if (mStillSince < 0) mStillSince = now;
  if (now - mStillSince + 1e-6 < kSecondsToRead) return;
  engine::Log::write("AutoplayDemo presses PlayButton");
  press(*camera, play->transform().position());
  mPressedPlay = true;
}

bool AutoplayDemo::answerTheQuestions() {
  engine::SceneObject* panel = nullptr;
  engine::SceneObject* answer = nullptr;
  if (GDPRDialogController* consent =
          GDPRDialogController::isVisible ? GDPRDialogController::instance.get() : nullptr) {
    // The explanation after "no" first: the question is still on its way out when it comes.
    for (auto [p, button] : {std::pair{consent->gdprDialog2.get(), names::kGDPRAgreeButton},
                             std::pair{consent->gdprDialog1.get(), names::kGDPRNoButton}}) {
      if (!p || !p->gameObject().activeSelf()) continue;
      panel = &p->gameObject();
      answer = panel->find(button);
      break;
    }
  } else if (RateDialogController::isVisible) {
    if (auto* prompt = scene().findObjectOfType<RateDialogController>()) {
      panel = prompt->gameObject().find(names::kRateDialog);
      answer = panel ? panel->find(names::kRateLaterButton) : nullptr;
    }
  } else {
    mQuestionSince = -1;
    return false;
  }
  engine::Camera* camera = answer ? cameraFor(*answer) : nullptr;
  if (!camera || isMoving(*panel)) {
    mQuestionSince = -1;
    return true;
  }
  const double now = engine::Time::unscaledTimeExact();
  if (mQuestionSince < 0) mQuestionSince = now;
  if (now - mQuestionSince + 1e-6 < kSecondsToRead) return true;
  engine::Log::write("AutoplayDemo answers ", answer->name());
  press(*camera, answer->transform().position());
  mQuestionSince = -1;
  return true;
}

bool AutoplayDemo::readTutorial() {
  auto* tutorial = scene().findObjectOfType<TutorialDialogsController>();
  if (!tutorial || !tutorial->IsVisible()) return false;
  engine::Camera* camera = cameraFor(tutorial->gameObject());
  const double since = engine::Time::unscaledTimeExact() - tutorial->timeWhenShown;
  if (camera && since + 1e-6 >= kSecondsToRead) {
    engine::Log::write("AutoplayDemo closes the tutorial page ", tutorial->shownPage());
    press(*camera, tutorial->transform().position());
  }
  return true;
}

bool AutoplayDemo::closeTheAd() {
  if (!AdMobController::IsInterstitialOpen()) {
    mAdSince = -1;
    return false;
  }
  const double now = engine::Time::unscaledTimeExact();
  if (mAdSince < 0) mAdSince = now;
  if (now - mAdSince + 1e-6 < kSecondsToRead) return true;
  // The card takes the keys while it is up, as a player's Escape would close it.
  engine::Log::write("AutoplayDemo closes the ad");
  InputEvent key;
  key.type = InputEvent::Type::KeyDown;
  key.key = engine::Key::Escape;
  engine::Input::push(key);
  key.type = InputEvent::Type::KeyUp;
  engine::Input::push(key);
  mAdSince = -1;
  return true;
}

void AutoplayDemo::Update() {
  if (closeTheAd()) return;
  if (!mReleasePending && answerTheQuestions()) return;
  if (!mBoard) mBoard = scene().findObjectOfType<BoardScreenController>();
  if (!mBoard) {
    if (scene().findObjectOfType<TitleScreenController>())
      playFromTheTitle();
    else
      tapThroughTheScreensBeforeTheGame();
    return;
  }
  if (mReleasePending) {
    engine::Input::push({InputEvent::Type::PointerUp, mPressPosition});
    mReleasePending = false;
    return;
  }
  if (readTutorial()) return;
  if (mBoard->isGameOver()) {
    // After the win, on to the next board the way a player goes: through the dialog's button.
    engine::SceneObject* button = mPressedNextBoard ? nullptr : nextBoardButton();
    engine::SceneObject* gui = scene().find(names::kGuiCamera);
    auto* camera = gui ? gui->getComponent<engine::Camera>() : nullptr;
    if (!button || !camera) return;
    // The dialog stands a moment, so that a watcher can read it.
    const double now = engine::Time::unscaledTimeExact();
    if (mButtonsUpSince < 0) mButtonsUpSince = now;
    if (now - mButtonsUpSince + 1e-6 < kSecondsBeforeNextBoard) return;
    mPressPosition = camera->worldToScreenPoint(button->transform().position()).xy();
    engine::Log::write("AutoplayDemo presses NextBoardButton");
    engine::Input::push({InputEvent::Type::PointerDown, mPressPosition});
    mReleasePending = true;
    mPressedNextBoard = true;
    return;
  }
  if (!goal.empty() && goalMet()) {
    // The moment stands a while, then the run ends: its last picture shows it.
    const double now = engine::Time::unscaledTimeExact();
    if (mGoalSince < 0) {
      mGoalSince = now;
      engine::Log::write("AutoplayDemo has played to ", goal);
    }
    if (now - mGoalSince + 1e-6 >= kSecondsBeforeNextBoard) engine::Application::quit();
    return;
  }
  if (!mBoard->isBoardReady()) return;
  const double now = engine::Time::timeExact();
  if (mNextPressTime < 0) mNextPressTime = now + kSecondsBetweenPresses;
  if (now + 1e-6 < mNextPressTime) return;
  TileController* tile = goal.empty() ? nextTile() : nextLosingTile();
  engine::Camera* camera = engine::Camera::main();
  if (!tile || !camera) return;
  const engine::Vec3 screen = camera->worldToScreenPoint(tile->transform().position());
  mPressPosition = {screen.x, screen.y};
  engine::Input::push({InputEvent::Type::PointerDown, mPressPosition});
  mReleasePending = true;
  mNextPressTime = now + kSecondsBetweenPresses;
  ++mPresses;
}

}  // namespace mahjong::content
