// RewardAdListener: the base of components that react when a rewarded video has granted its
// reward (OnRewardVideoCompleted) and when that video is then closed (OnRewardVideoClosed).
//
// The ads layer may call these from outside the frame loop, so listeners only record what
// happened and do their work in their next frame step.
#pragma once

#include "platform/core/Component.h"

namespace mahjong {

class RewardAdListener : public engine::Component {
 public:
  virtual void OnRewardVideoCompleted() {}
  virtual void OnRewardVideoClosed() {}
};

}  // namespace mahjong
