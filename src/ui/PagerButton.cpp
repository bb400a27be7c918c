// A pager dot.
#include "ui/PagerButton.h"

#include "platform/input/Input.h"
#include "ui/SwipingPlane.h"
#include "ui/UIEvents.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"

namespace mahjong {

using namespace engine;

void PagerButton::Awake() {
  {
    SceneLookup find(gameObject(), "PagerButton::Awake");
    currentStateLayer = find(names::kCurrentState);
    normalStateLayer = find(names::kNormalState);
  }
  // Comes after both lookups, because SetCurrent skips a layer that is not set. Each dot therefore
  // starts as not current until SetCurrent(true) is called.
  SetCurrent(false);
}

void PagerButton::SetCurrent(bool isCurrent) {
  if (currentStateLayer) currentStateLayer->setActive(isCurrent);
  if (normalStateLayer) normalStateLayer->setActive(!isCurrent);
  HideDownState();
}

void PagerButton::ShowNormalState() {
  if (normalStateLayer) normalStateLayer->setActive(true);
}

void PagerButton::HideNormalState() {
  if (normalStateLayer) normalStateLayer->setActive(false);
}

int PagerButton::PageNumber() const {
  return SwipingPlane::numberAfterPrefix(gameObject().name(), names::kPagerPrefix);
}

// Unlike the other rubber buttons, a dot reports its click within the same call, with no animation
// in between. The pressed look is hidden here because OnMouseUp is empty and would not do it.
void PagerButton::click() {
  if (clickSound)
    playSound(clickSound);
  else
    playButtonClickSound();
  HideDownState();
  reportClick();
}

void PagerButton::OnMouseDown() {
  if (UIEvents::visibleDialogCount > 0) return;
  click();
}

void PagerButton::OnMouseEnter() {
  // Only a finger that was already down slides onto the dot; one that lands on it presses it.
  if (!Input::getMouseButton(0) || Input::getMouseButtonDown(0) || UIEvents::visibleDialogCount > 0) return;
  click();
  // Sliding onto a dot tells the plane directly, on top of the ordinary click. With any other kind
  // of handler the cast gives null and only the click is sent.
  if (auto* plane = dynamic_cast<SwipingPlane*>(mButtonHandler.get())) plane->HandlePagerClick(this);
}

}  // namespace mahjong
