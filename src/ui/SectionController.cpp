// Sections that slide in and out of a screen.
#include "ui/SectionController.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tween.h"
#include "ui/ButtonController.h"
#include "ui/GenericButton.h"

namespace mahjong {

using namespace engine;

// Slides a section between its placed position and the view's centre, and lets its operations be
// called by message name. baseAwake has to record initialPosition before the first slide, since
// Hide returns there and Show takes its depth from it. Hide and Show share isVisible and
// isFirstAction to ignore a repeated request, and each slide ends in its own completion call, of
// which the hiding one switches the object off.
SectionController::SectionController() {
  // The operations an initialAction (or any message) may name.
  addReceiver<&SectionController::Hide>("Hide");
  addReceiver<&SectionController::Show>("Show");
  addReceiver<&SectionController::Deactivate>("Deactivate");
  addReceiver<&SectionController::ActivateButtonController>("ActivateButtonController");
  addReceiver<&SectionController::AdjustPositions>("AdjustPositions");
  addReceiver<&SectionController::ShowTitleBoard>("ShowTitleBoard");
  addReceiver<&SectionController::onDoneHiding>("onDoneHiding");
  addReceiver<&SectionController::onDoneShowing>("onDoneShowing");
}

bool SectionController::HandleButtonDown(GenericButton* button) {
  Log::write("SectionController::HandleButtonDown ", buttonName(button), " clicked");
  return false;
}

void SectionController::HandleButtonPreClick(GenericButton*) {
  Log::write("SectionController::HandleButtonPreClick");
}

void SectionController::HandleButtonClick(GenericButton* button) {
  Log::write("SectionController::HandleButtonClick ", buttonName(button), " clicked");
}

void SectionController::baseAwake() {
  initialPosition = transform().position();
}

void SectionController::baseStart() {
  if (initialAction.empty()) return;
  // Copied, so that the delayed call uses the name as it stood at the start even if the field
  // changes meanwhile.
  const std::string action = initialAction;
  // Runs in the next timed-call pass, not inside this step.
  invoke(action, 0.0f, [this, action] {
    bool found = false;
    // Every component of the object is asked, not just this one, so the action may belong to a
    // neighbour and more than one may answer.
    for (size_t i = 0; i < gameObject().componentCount(); ++i)
      if (gameObject().component(i).receiveMessage(action)) found = true;
    if (!found) Log::write("Trying to invoke method: ", typeName(), ".", action, " couldn't be called.");
  });
}

void SectionController::baseFrameStep() {
  if (followsScreenSize()) watchScreenSize();
}

void SectionController::watchScreenSize() {
  const int width = Screen::width(), height = Screen::height();
  // The recorded size starts at 0 by 0, so the first check lays the section out unless a size was
  // recorded before it.
  if (width == lastScreenWidth && height == lastScreenHeight) return;
  AdjustPositions();
  // Recorded here too, so that an override that lays out without recording the size is still
  // called once per change rather than every frame.
  lastScreenWidth = width;
  lastScreenHeight = height;
}

void SectionController::AdjustPositions() {
  lastScreenWidth = Screen::width();
  lastScreenHeight = Screen::height();
}

void SectionController::Hide() {
  // Both flags start true, so the first Hide passes; a second one finds both false and leaves the
  // running slide alone.
  if (!isVisible && !isFirstAction) return;
  isVisible = false;
  isFirstAction = false;
  // An unfinished slide to the centre is dropped, so that two slides do not move the object at
  // once.
  Tweens::cancel(gameObject());
  Tweens::move(gameObject(), initialPosition, kSlideSeconds).ease(Ease::OutExpo).onComplete([this] { onDoneHiding(); });
}

void SectionController::Deactivate() {
  gameObject().setActive(false);
}

void SectionController::Show() {
  // Comes before the early return, so a section that counts as visible but was switched off is
  // still switched on.
  gameObject().setActive(true);
  if (isVisible && !isFirstAction) return;
  isVisible = true;
  isFirstAction = false;
  startDisplayTime = Time::time();
  Tweens::cancel(gameObject());
  // Only x and y go to the centre; the placed depth is kept.
  Tweens::move(gameObject(), {0, 0, initialPosition.z}, kSlideSeconds).ease(Ease::OutExpo).onComplete([this] {
    onDoneShowing();
  });
}

void SectionController::ActivateButtonController() {
  buttonController = getComponent<ButtonController>();
  if (buttonController && activeButton) {
    buttonController->UnhighlightAll();
    buttonController->SetActiveButton(activeButton.get());
  }
}

void SectionController::onDoneHiding() {
  Deactivate();
}
void SectionController::onDoneShowing() {}
bool SectionController::IsVisible() {
  return isVisible;
}
void SectionController::ShowTitleBoard() {}

}  // namespace mahjong
