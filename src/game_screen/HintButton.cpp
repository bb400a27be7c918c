// The hint button's counter and its unlimited mode.
#include "game_screen/HintButton.h"

#include <algorithm>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

namespace mahjong {

using namespace engine;

void HintButton::Awake() {
  RubberButton::Awake();
  if (SceneObject* counter = gameObject().find("CounterText"); counter && numOfRemainingHint < kCounterLimit) {
    textMesh = counter->getComponent<TextMesh>();
    if (textMesh) textMesh->setText(std::to_string(numOfRemainingHint));
  }
  if (SceneObject* indicator = gameObject().find("UnlimitedIndicator")) {
    unlimitedIndicator = indicator;
    indicator->setActive(false);
  }
}

void HintButton::descrementHint() {
  if (isUnlimited) return;
  --numOfRemainingHint;
  if (textMesh && numOfRemainingHint < kCounterLimit) textMesh->setText(std::to_string(numOfRemainingHint));
}

void HintButton::setRemainingHints(int remaining) {
  if (isUnlimited) return;
  numOfRemainingHint = std::max(0, std::min(remaining, numOfTotalHints));
  if (textMesh && numOfRemainingHint < kCounterLimit) textMesh->setText(std::to_string(numOfRemainingHint));
}

void HintButton::setUnlimited() {
  isUnlimited = true;
  numOfRemainingHint = numOfTotalHints = kUnlimited;
}

void HintButton::setUnlimitedText() {
  if (textMesh) textMesh->setText("");
  if (unlimitedIndicator) unlimitedIndicator->setActive(true);
}

}  // namespace mahjong
