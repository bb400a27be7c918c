// ShuffleButton: a shuffle button (the HUD's and the no-more-moves dialog's), with one indicator
// per shuffle showing it unused or used, and an unlimited badge. It shows the play session's count
// and keeps none.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "session/SessionListener.h"
#include "ui/RubberButton.h"

namespace mahjong {

class BoardScreenController;

class ShuffleButton : public RubberButton, public SessionListener {
  ENGINE_COMPONENT(ShuffleButton)

 public:
  int numOfTotalShuffles = 3;  // the indicators in use
  // Every direct child whose name contains "Indicator", in child order; each has the children
  // "Unused" and "Used" with renderers.
  std::vector<engine::Ref<engine::SceneObject>> indicators;
  // The last direct child whose name contains "Unlimited".
  engine::Ref<engine::SceneObject> unlimitedIndicator;

  void setNumberOfTotalShuffles(int total);
  // Shows the shuffles left (unused indicators, then used ones), or the unlimited badge.
  void show(int left, bool unlimited);

 protected:
  void Awake() override;
  // The button listens to the game's play session (the board's) from its first enable until it goes.
  void Start() override;
  void OnDestroy() override;
  void onSessionChanged(const PlaySession& session, SessionChange change) override;

 private:
  engine::Ref<BoardScreenController> mBoard;
  static void showIndicator(engine::SceneObject& indicator, bool unused);
};

}  // namespace mahjong
