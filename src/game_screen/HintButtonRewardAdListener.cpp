// The hint button's reward listener: a flag set by the ads layer, the work done in the next frame
// on the main thread.
#include "game_screen/HintButtonRewardAdListener.h"

#include "audio/SoundFxManager.h"
#include "game_screen/BoardScreenController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "text/Texts.h"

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
  auto* board = scene().findObjectOfType<BoardScreenController>();
  // The hint button shows the session's unlimited badge when the session tells the board.
  if (board) board->playSession().grantUnlimitedHints();
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->Play(afterBonusVideoSound);
  if (board) board->dialogs().showMessage(Texts::get(kMessage));
  co_await nextFrame();
}

}  // namespace mahjong
