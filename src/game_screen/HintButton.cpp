// The hint button's counter and its unlimited mode.
#include "game_screen/HintButton.h"

#include <algorithm>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"

namespace mahjong {

using namespace engine;

void HintButton::Awake() {
  SceneLookup find(gameObject(), "HintButton::Awake");
  if (SceneObject* counter = find(names::kCounterText); counter && numOfRemainingHint < kCounterLimit) {
    textMesh = counter->getComponent<TextMesh>();
    if (textMesh) textMesh->setText(std::to_string(numOfRemainingHint));
  }
  if (SceneObject* indicator = find(names::kUnlimitedIndicator)) {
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
