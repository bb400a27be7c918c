// The on/off button.
#include "ui/ToggleButton.h"

#include "platform/core/Log.h"
#include "ui/IButtonHandler.h"
#include "ui/PassThroughPlane.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"

namespace mahjong {

using namespace engine;

// Runs an on/off switch: a valid click and the confirm key both end in flip, which changes isOn,
// informs the plane and the handler, and has SetIsOn show the matching child. The two children are
// looked up by name only where no reference is set yet.
void ToggleButton::baseAwake() {
  {
    SceneLookup find(gameObject(), "ToggleButton::Awake");
    if (!onState) onState = find(names::kOnState);
    if (!offState) offState = find(names::kOffState);
  }
  GenericButton::baseAwake();
}

void ToggleButton::SetIsOn(bool value) {
  isOn = value;
  if (onState) onState->setActive(value);
  if (offState) offState->setActive(!value);
  onSwitched(value);
}

void ToggleButton::flip() {
  // The value changes before the handler is called, so the handler reads the new one. SetIsOn then
  // takes isOn as the handler left it.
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
