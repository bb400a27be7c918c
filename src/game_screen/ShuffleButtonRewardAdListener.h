// ShuffleButtonRewardAdListener: after a rewarded video, gives unlimited shuffles for this board.
#pragma once

#include "platform/core/Routine.h"
#include "services/ads/RewardAdListener.h"

namespace mahjong {

class ShuffleButtonRewardAdListener : public RewardAdListener {
  ENGINE_COMPONENT(ShuffleButtonRewardAdListener)

 public:
  bool shouldHandleRewardEarned = false;

  void OnRewardVideoCompleted() override;
  void OnRewardVideoClosed() override;

 protected:
  void Update() override;

 private:
  engine::Routine applyReward();
};

}  // namespace mahjong
