// InfoButton: a rubber button that keeps its pressed look and highlight on and clicks 0.15 s
// (game time) after a valid release instead of animating.
#pragma once

#include "ui/RubberButton.h"

namespace mahjong {

class InfoButton : public RubberButton {
  ENGINE_COMPONENT(InfoButton)

 public:
  static constexpr float kClickDelaySeconds = 0.15f;

  void ZoomIn() override;
  void ZoomOut() override {}

 protected:
  bool keepsPressedLook() const override { return true; }
  void OnMouseDown() override;
};

}  // namespace mahjong
