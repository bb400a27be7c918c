// MusicToggleButton: switches the music on and off and stores the choice.
#pragma once

#include "ui/ToggleButton.h"

namespace mahjong {

class MusicToggleButton : public ToggleButton {
  ENGINE_COMPONENT(MusicToggleButton)

 protected:
  // Switches what the button stands for (the music).
  void onSwitched(bool value) override;
  void Start() override;
};

}  // namespace mahjong
