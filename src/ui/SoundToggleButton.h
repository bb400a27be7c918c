// SoundToggleButton: switches the sound effects on and off.
#pragma once

#include "ui/ToggleButton.h"

namespace mahjong {

class SoundToggleButton : public ToggleButton {
  ENGINE_COMPONENT(SoundToggleButton)

 protected:
  // Switches what the button stands for (the sound effects).
  void onSwitched(bool value) override;
  void Start() override;
};

}  // namespace mahjong
