// HintButtonRewardAdListener: after a rewarded video, gives unlimited hints for this board and
// tells the player so.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Routine.h"
#include "services/ads/RewardAdListener.h"

namespace mahjong {

class HintButtonRewardAdListener : public RewardAdListener {
  ENGINE_COMPONENT(HintButtonRewardAdListener)

 public:
  static constexpr const char* kMessage = "dialog.reward.granted";  // its key (text/Texts)

  bool shouldHandleRewardEarned = false;
  engine::AudioClipRef afterBonusVideoSound;

  void OnRewardVideoCompleted() override;
  void OnRewardVideoClosed() override;

 protected:
  void Update() override;

 private:
  engine::Routine applyReward();
};

}  // namespace mahjong
