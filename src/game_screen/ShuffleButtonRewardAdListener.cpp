// The shuffle button's reward listener: a flag set by the ads layer, the work done in the next
// frame on the main thread.
#include "game_screen/ShuffleButtonRewardAdListener.h"

#include "game_screen/BoardScreenController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace mahjong {

using namespace engine;

void ShuffleButtonRewardAdListener::OnRewardVideoCompleted() {
  Log::write("ShuffleButtonRewardAdListener::OnRewardVideoCompleted");
}

void ShuffleButtonRewardAdListener::OnRewardVideoClosed() {
  shouldHandleRewardEarned = true;
  Log::write("ShuffleButtonRewardAdListener::OnRewardVideoClosed");
}

void ShuffleButtonRewardAdListener::Update() {
  if (!shouldHandleRewardEarned) return;
  shouldHandleRewardEarned = false;
  startRoutine("applyReward", applyReward());
}

Routine ShuffleButtonRewardAdListener::applyReward() {
  if (auto* board = scene().findObjectOfType<BoardScreenController>()) board->playSession().grantUnlimitedShuffles();
  co_await nextFrame();
}

}  // namespace mahjong
