// The on/off button.
#include "ui/ToggleButton.h"

#include "platform/core/Log.h"
#include "ui/IButtonHandler.h"
#include "ui/PassThroughPlane.h"

namespace mahjong {

using namespace engine;

void ToggleButton::Awake() {
  if (!onState) onState = findChild("On");
  if (!offState) offState = findChild("Off");
  GenericButton::Awake();
}

void ToggleButton::Start() {
  Log::write("ToggleButton::Start ", gameObject().name());
  GenericButton::Start();
}

void ToggleButton::SetIsOn(bool value) {
  isOn = value;
  if (onState) onState->setActive(value);
  if (offState) offState->setActive(!value);
}

void ToggleButton::flip() {
  isOn = !isOn;
  if (mContainerPlane) mContainerPlane->MouseUpFromButton();
  if (mButtonHandler) mButtonHandler->HandleButtonClick(this);
  SetIsOn(isOn);
  playButtonClickSound();
}

void ToggleButton::OnMouseUp() {
  if (consumeRefusedPress()) return;
  Log::write("ToggleButton::OnMouseUp ", gameObject().name());
  isMouseDown = false;
  mIsClicked = IsValidClick();
  Log::write("ToggleButton mIsClicked=", mIsClicked);
  if (mIsClicked) {
    flip();
  } else if (mContainerPlane) {
    // Not a click, but the plane it lies on still ends its drag.
    mContainerPlane->MouseUpFromButton();
  }
  HideDownState();
}

void ToggleButton::HandleKeyDownFromNonTouch() {
  flip();
}

}  // namespace mahjong
