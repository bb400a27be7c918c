// ProgressBarAnimator: the animation of a loading bar. It plays one cycle of `cycleSeconds` on
// real time and shows how far it has got as the fill of its bar; whoever drives it may hold it
// (running = false) so that the picture never runs ahead of what has really been loaded.
//
// The engine's Animator has states and triggers but no playing position; the loading screen needs
// the position (its normalized time), so the bar has this small animation of its own.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/widgets/FilledImage.h"

namespace mahjong {

class ProgressBarAnimator : public engine::Component {
  ENGINE_COMPONENT(ProgressBarAnimator)

 public:
  float cycleSeconds = 0.6f;
  bool running = true;
  engine::Ref<engine::FilledImage> fill;  // the bar it fills; default: the FilledImage on its object

  // Cycles played so far: 0.5 is half way through the first, 1.25 a quarter into the second.
  float normalizedTime() const { return mNormalizedTime; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float mNormalizedTime = 0;
};

}  // namespace mahjong
