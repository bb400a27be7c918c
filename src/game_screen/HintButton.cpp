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
  RubberButton::Awake();
  SceneLookup find(gameObject(), "HintButton::Awake");
  if (SceneObject* counter = find(names::kCounterText); counter && startingHints < kCounterLimit) {
    textMesh = counter->getComponent<TextMesh>();
    if (textMesh) textMesh->setText(std::to_string(startingHints));
  }
  if (SceneObject* indicator = find(names::kUnlimitedIndicator)) {
    unlimitedIndicator = indicator;
    indicator->setActive(false);
  }
}

void HintButton::show(int left, bool unlimited) {
  if (unlimited) {
    if (textMesh) textMesh->setText("");
    if (unlimitedIndicator) unlimitedIndicator->setActive(true);
    return;
  }
  if (textMesh && left < kCounterLimit) textMesh->setText(std::to_string(std::max(0, left)));
}

}  // namespace mahjong
