// The music switch.
#include "ui/MusicToggleButton.h"

#include "audio/MusicManager.h"

namespace mahjong {

void MusicToggleButton::Start() {
  // The starting state comes from a static call, so it needs no MusicManager instance, unlike
  // onSwitched.
  SetIsOn(MusicManager::IsOn());
}

void MusicToggleButton::onSwitched(bool value) {
  if (MusicManager* music = MusicManager::GetInstance()) music->TurnOn(value, true);
}

}  // namespace mahjong
