// GoButton: a rubber button that switches itself off at the end of its animation instead of
// reporting a click.
#pragma once

#include "ui/RubberButton.h"

namespace mahjong {

class GoButton : public RubberButton {
  ENGINE_COMPONENT(GoButton)

 protected:
  bool keepsPressedLook() const override { return true; }
  void onAnimatedClick() override { gameObject().setActive(false); }
};

}  // namespace mahjong
