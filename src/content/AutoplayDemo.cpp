// The autoplay demo: the deal's solution, pressed through the same pointer path a player uses.
#include "content/AutoplayDemo.h"

#include "board/BoardScreenController.h"
#include "game_screen/EndLevelDialogController.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "tiles/TileController.h"
#include "ui/TutorialDialogsController.h"
#include "util/ObjectNames.h"

namespace mahjong::content {

using engine::InputEvent;

bool AutoplayDemo::hasWonAGame = false;

namespace {
[[maybe_unused]] const bool kRegistered = engine::ClassState::onReset([] { AutoplayDemo::hasWonAGame = false; });
}

TileController* AutoplayDemo::nextTile() const {
  for (const TilesPair& pair : mBoard->pairs()) {
    if (!pair.tile1 || !pair.tile2 || pair.tile1->isMatched()) continue;
    // The first tile of the pair is pressed first; once it is selected, its partner.
    return pair.tile1->isTileSelected() ? pair.tile2.get() : pair.tile1.get();
  }
  return nullptr;
}

// The end-of-level dialog's "next board" button, once it is shown and the dialog has come to rest.
engine::SceneObject* AutoplayDemo::nextBoardButton() const {
  engine::SceneObject* button = scene().find("NextBoardButton");
  auto* dialog = scene().findObjectOfType<EndLevelDialogController>();
  if (!button || !dialog || !dialog->IsVisible() || engine::Tweens::isTweening(dialog->gameObject())) return nullptr;
  return button;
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

void AutoplayDemo::playFromMenu() {
  if (mPressedPlay || hasWonAGame) return;
  engine::SceneObject* play = scene().find(mahjong::names::kPlayButton);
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

void AutoplayDemo::Update() {
  if (mReleasePending) {
    engine::Input::push({InputEvent::Type::PointerUp, mPressPosition});
    mReleasePending = false;
    return;
  }
  if (!mBoard) mBoard = scene().findObjectOfType<BoardScreenController>();
  if (!mBoard) {
    playFromMenu();
    return;
  }
  if (readTutorial()) return;
  if (mBoard->isGameOver()) {
    hasWonAGame = true;
    // After the win, on to the next board the way a player goes: through the dialog's button.
    engine::SceneObject* button = mPressedNextBoard ? nullptr : nextBoardButton();
    engine::SceneObject* gui = scene().find("GUICamera");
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
  if (!mBoard->isBoardReady()) return;
  const double now = engine::Time::timeExact();
  if (mNextPressTime < 0) mNextPressTime = now + kSecondsBetweenPresses;
  if (now + 1e-6 < mNextPressTime) return;
  TileController* tile = nextTile();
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
