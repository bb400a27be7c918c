// Remote and game-pad focus over a group of buttons.
#include "ui/ButtonController.h"

#include <cmath>
#include <string>

#include "audio/SoundFxManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputLayer.h"
#include "ui/GenericButton.h"
#include "ui/GenericDialogController.h"
#include "ui/IButtonHandler.h"
#include "ui/UIEvents.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

namespace {
bool sameSign(float a, float b) {
  return (a < 0 && b < 0) || (a > 0 && b > 0);
}

void playNavigationSound() {
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->Play(sfx->joystickNavSound);
}
}  // namespace

void ButtonController::Awake() {
  // Game pads may be plugged in at any time, so the focus is always offered.
  isControllerAvailable = true;
}

void ButtonController::appendButtonsOf(SceneObject& container) {
  for (size_t i = 0; i < container.childCount(); ++i)
    if (auto* b = container.child(i).getComponent<GenericButton>()) listOfButtons.emplace_back(b);
}

void ButtonController::baseStart() {
  appendButtonsOf(gameObject());
  if (!activeButton && !listOfButtons.empty()) SetActiveButton(listOfButtons.front().get());
  // A scene that starts in touch mode highlights nothing, but the remote must still find a
  // button to move from once the player picks it up.
  if (!activeButton && !listOfButtons.empty()) activeButton = listOfButtons.front();
}

void ButtonController::AddButtons(SceneObject* container) {
  if (!container) return;
  appendButtonsOf(*container);
  if (!activeButton && !listOfButtons.empty()) activeButton = listOfButtons.front();
}

void ButtonController::SetActiveButton(GenericButton* button) {
  if (isTouchDetected || Util::IsTouchDetected()) return;
  UnhighlightAll();
  Log::write("SetActiveButton ", button ? buttonName(button) : std::string("null"));
  // With no controller the old highlight is gone by now, but activeButton keeps its value. With
  // one, a null button clears the focus.
  if (!isControllerAvailable) return;
  activeButton = button;
  if (activeButton) {
    Log::write("SetActiveButton ", buttonName(button));
    activeButton->Highlight();
  }
}

void ButtonController::UnhighlightAll() {
  for (auto& b : listOfButtons)
    if (b && b->gameObject().activeInHierarchy() && b->IsEnabled()) b->Unhighlight();
}

GenericButton* ButtonController::FindActive(const std::vector<Ref<GenericButton>>& list, bool shouldSetAsActive) {
  // List order is the priority: the first usable neighbour wins. When none is usable activeButton
  // stays as it was, and the null result lets the caller try another list.
  for (const auto& b : list) {
    if (!b || !b->gameObject().activeInHierarchy() || !b->IsEnabled()) continue;
    if (shouldSetAsActive) {
      activeButton = b;
      b->Highlight();
    }
    return b.get();
  }
  return nullptr;
}

GenericDialogController* ButtonController::ownDialog() const {
  // The walk starts at this object and goes up, so the nearest dialog wins when dialogs are
  // nested.
  for (SceneObject* o = &gameObject(); o; o = o->parent())
    if (auto* d = o->getComponent<GenericDialogController>()) return d;
  return nullptr;
}

bool ButtonController::isFrozenBehindDialog() const {
  // A question of the menu layer answers the keys itself; every group behind it waits.
  if (UIEvents::visibleDialogCount > 0) return true;
  // A dialog that is up holds the focus: only a group on it (or on one above it) takes keys,
  // whoever serves its buttons (the end-of-level dialog's buttons report to the board).
  return !InputLayer::keysReach(gameObject());
}

void ButtonController::moveBackward(bool vertical) {
  lastJoystickMoveTime = Time::timeSinceLevelLoad();
  Log::write("ButtonController  Left arrow");
  // The local pointer keeps naming the button being left, even if its handler changes activeButton
  // during the move.
  if (GenericButton* b = activeButton.get()) {
    b->Unhighlight();
    if (vertical) {
      // The chain stops at the first success: handler, then the upward list, then the left list.
      // If the handler declines and tabbingUp has no usable entry, Up focuses the first usable
      // entry of tabbingLeft.
      if (!b->HandleTabbingUp() && !FindActive(b->tabbingUp, true)) FindActive(b->tabbingLeft, true);
    } else {
      if (!b->HandleTabbingLeft() && !FindActive(b->tabbingLeft, true)) FindActive(b->tabbingUp, true);
    }
  }
  playNavigationSound();
  Log::write("Active button is now ", buttonName(activeButton.get()));
}

void ButtonController::moveForward(bool vertical) {
  lastJoystickMoveTime = Time::timeSinceLevelLoad();
  Log::write("ButtonController Right arrow");
  if (GenericButton* b = activeButton.get()) {
    b->Unhighlight();
    if (vertical) {
      if (!b->HandleTabbingDown() && !FindActive(b->tabbingDown, true)) FindActive(b->tabbingRight, true);
    } else {
      if (!b->HandleTabbingRight() && !FindActive(b->tabbingRight, true)) FindActive(b->tabbingDown, true);
    }
  }
  playNavigationSound();
  Log::write("Active button is now ", buttonName(activeButton.get()));
}

void ButtonController::Update() {
  if (Util::IsTouchDetected()) {
    // Entering touch mode puts out a ring the keys had lit.
    if (!isTouchDetected) UnhighlightAll();
    isTouchDetected = true;
    return;
  }
  if (isTouchDetected) UnhighlightAll();
  isTouchDetected = false;

  if (isFrozenBehindDialog()) return;
  // A dialog put away at once stays active at its hidden place; its group must not take the
  // keys meant for the screen in front.
  if (GenericDialogController* dialog = ownDialog(); dialog && !dialog->IsVisible()) return;

  float h = Input::getAxis("Horizontal");
  float v = Input::getAxis("Vertical");
  const float now = Time::timeSinceLevelLoad();
  const float dt = now - lastJoystickMoveTime;
  if (hTextMesh) hTextMesh->setText("H=" + std::to_string(h) + " V=" + std::to_string(v) + " DT=" + std::to_string(dt));

  if (dt < kRepeatSeconds && (sameSign(h, previousXAxisValue) || sameSign(v, previousYAxisValue))) return;

  if (std::fabs(h) > std::fabs(v)) v = 0;
  if (std::fabs(h) < std::fabs(v)) h = 0;
  previousXAxisValue = h;
  previousYAxisValue = v;

  const bool upDown = Input::getKeyDown(Key::Up);
  const bool downDown = Input::getKeyDown(Key::Down);
  if (Input::getKeyDown(Key::Left) || upDown || v > kStickThreshold || h < -kStickThreshold) {
    moveBackward(upDown || v > 0);
  } else if (Input::getKeyDown(Key::Right) || downDown || v < -kStickThreshold || h > kStickThreshold) {
    moveForward(downDown || v < 0);
  }

  const bool confirm =
      Input::getKeyDown(Key::Return) || Input::getKeyDown(Key::KeypadEnter) || Input::getJoystickButtonDown(0);
  if (confirm && !Util::IsTouchDetected()) {
    Log::write("ButtonController button click");
    if (GenericButton* b = activeButton.get()) {
      if (!isFrozenBehindDialog()) b->HandleKeyDownFromNonTouch();
    } else {
      Log::write("ButtonController click detected but there's no active button");
    }
    lastJoystickMoveTime = Time::timeSinceLevelLoad();
  }
}

}  // namespace mahjong
