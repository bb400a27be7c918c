// RubberButton: a button that clicks after a short grow-and-shrink animation on real time.
//
// A valid release gives, in this order: the handler's pre-click call, the click sound (the
// button's own clickSound, else the shared one), and about 0.15 s later the click call, also while
// the game is paused. An invalid release (held 3 s, or dragged away) gives only the pre-click call.
#pragma once

#include "ui/GenericButton.h"

namespace mahjong {

class RubberButton : public GenericButton {
  ENGINE_COMPONENT(RubberButton)

 public:
  RubberButton();

  engine::Vec3 mOriginalScale{1, 1, 1};  // the local scale at start

  static constexpr float kGrowFactor = 1.05f;
  static constexpr float kGrowSeconds = 0.05f;
  static constexpr float kShrinkSeconds = 0.1f;

  virtual void ZoomIn();
  virtual void ZoomOut();
  virtual void onCompleteZoomOut();
  // The end of the animation: the pressed look goes and the handler gets the click.
  virtual void DoneZoomOut();
  void HandleKeyDownFromNonTouch() override;

 protected:
  void Start() override;
  void OnMouseUp() override;
  void reportClick();
};

}  // namespace mahjong
