// The hint button's reward listener: a flag set by the ads layer, the work done in the next frame
// on the main thread.
#include "game_screen/HintButtonRewardAdListener.h"

#include "audio/SoundFxManager.h"
#include "game_screen/GameBoard.h"
#include "game_screen/HintButton.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace mahjong {

using namespace engine;

void HintButtonRewardAdListener::OnRewardVideoCompleted() {
  Log::write("HintButtonRewardAdListener::OnRewardVideoCompleted");
}

void HintButtonRewardAdListener::OnRewardVideoClosed() {
  shouldHandleRewardEarned = true;
  Log::write("HintButtonRewardAdListener::OnRewardVideoClosed");
}

void HintButtonRewardAdListener::Update() {
  if (!shouldHandleRewardEarned) return;
  shouldHandleRewardEarned = false;
  startRoutine("applyReward", applyReward());
}

Routine HintButtonRewardAdListener::applyReward() {
  if (auto* hint = scene().findObjectOfType<HintButton>()) {
    hint->numOfTotalHints = hint->numOfRemainingHint = HintButton::kUnlimited;
    hint->isUnlimited = true;
    hint->setUnlimitedText();
  }
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->Play(afterBonusVideoSound);
  if (auto* board = scene().findObjectOfType<GameBoard>()) board->ShowMessageDialog(kMessage);
  co_await nextFrame();
}

}  // namespace mahjong
