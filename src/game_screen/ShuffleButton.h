// ShuffleButton: a shuffle button (the HUD's and the no-more-moves dialog's), with one indicator
// per shuffle showing it unused or used, and an unlimited mode.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "ui/RubberButton.h"

namespace mahjong {

class ShuffleButton : public RubberButton {
  ENGINE_COMPONENT(ShuffleButton)

 public:
  int numOfRemainingShuffles = 3;
  int numOfTotalShuffles = 3;
  // Every direct child whose name contains "Indicator", in child order; each has the children
  // "Unused" and "Used" with renderers.
  std::vector<engine::Ref<engine::SceneObject>> indicators;
  // The last direct child whose name contains "Unlimited".
  engine::Ref<engine::SceneObject> unlimitedIndicator;
  bool isUnlimited = false;

  bool canShuffle() const { return isUnlimited || numOfRemainingShuffles > 0; }
  void descrementShuffles();
  void setNumberOfTotalShuffles(int total);
  void setNumberOfRemainingShuffles(int remaining);
  void setUnlimited();

 protected:
  void Awake() override;

 private:
  static void showIndicator(engine::SceneObject& indicator, bool unused);
};

}  // namespace mahjong
