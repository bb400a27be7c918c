// The loading bar's animation.
#include "ui/ProgressBarAnimator.h"

#include <cmath>

#include "platform/core/Time.h"

namespace mahjong {

using namespace engine;

void ProgressBarAnimator::Awake() {
  if (!fill) fill = getComponent<FilledImage>();
  if (fill) fill->setFillAmount(0);
}

void ProgressBarAnimator::Update() {
  if (!running || cycleSeconds <= 0) return;
  mNormalizedTime += Time::unscaledDeltaTime() / cycleSeconds;
  // The position keeps growing while the fill shows only its fraction: with 0.6 s a cycle, 0.75 s
  // gives 1.25 and a fill of 0.25.
  if (fill) fill->setFillAmount(std::fmod(mNormalizedTime, 1.0f));
}

}  // namespace mahjong
