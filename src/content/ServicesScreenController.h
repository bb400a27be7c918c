// ServicesScreenController: the screen of "ServicesScene". Each button calls what a screen of the
// game will call (see the button names in ServicesScene.cpp); the status line shows the ad state.
#pragma once

#include "platform/core/Ref.h"
#include "services/ads/RewardAdListener.h"
#include "ui/ScreenController.h"

namespace engine {
class TextMesh;
}

namespace mahjong::content {

class ServicesScreenController : public ScreenController {
  ENGINE_COMPONENT(ServicesScreenController)

 public:
  ServicesScreenController();

  engine::Ref<engine::TextMesh> status, rewardText;
  // Visits of the level select counted as the real screen counts them: every fourth shows one.
  int levelSelectVisits = 0;
  int rewardsGranted = 0;

  void HandleButtonClick(GenericButton* button) override;
  void OnGDPRChanged(const std::string& choice);
  void noteReward();

 protected:
  void Update() override;
};

// Counts the rewards the ads hand out in the services scene.
class ServicesRewardListener : public RewardAdListener {
  ENGINE_COMPONENT(ServicesRewardListener)

 public:
  engine::Ref<ServicesScreenController> screen;
  void OnRewardVideoClosed() override;
};

}  // namespace mahjong::content
