// The sound switch.
#include "ui/SoundToggleButton.h"

#include "audio/SoundFxManager.h"

namespace mahjong {

// Takes its state from the sound manager at the start and hands later switches back; without a
// manager neither happens.
void SoundToggleButton::Start() {
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) SetIsOn(sfx->IsOn());
}

void SoundToggleButton::onSwitched(bool value) {
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->TurnOn(value);
}

}  // namespace mahjong
