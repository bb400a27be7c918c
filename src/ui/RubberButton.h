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

  // Grows the button to kGrowFactor on real time, then ZoomOut. Replaceable (a kind that clicks
  // without the animation).
  virtual void ZoomIn();
  // Shrinks it back, then onCompleteZoomOut. Replaceable.
  virtual void ZoomOut();
  // Calls DoneZoomOut. Replaceable.
  virtual void onCompleteZoomOut();
  // The end of the animation: the pressed look goes (unless the kind keeps it), then the kind's
  // click step (onAnimatedClick).
  void DoneZoomOut();
  // Confirm key: the pre-click call, the animation and the click sound; the click follows.
  void HandleKeyDownFromNonTouch() override;

 protected:
  // First enable (run by the engine before a kind's Start): the button's, then records
  // mOriginalScale, the scale the animation grows from.
  void baseStart() final;
  // Release: the pre-click call; a valid click animates and sounds. Replaceable.
  void OnMouseUp() override;
  // Whether the pressed look stays on after the animation. Here: no.
  virtual bool keepsPressedLook() const { return false; }
  // What the end of the animation does: here the handler gets the click.
  virtual void onAnimatedClick() { reportClick(); }
  // Reports the click to the handler.
  void reportClick();
};

}  // namespace mahjong
