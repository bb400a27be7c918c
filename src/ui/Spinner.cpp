// Turning an object.
#include "ui/Spinner.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace mahjong {

using namespace engine;

// Adds each frame's turn to mAngle and shows it on the object.
void Spinner::Update() {
  const float dt = realtime ? Time::unscaledDeltaTime() : Time::deltaTime();
  mAngle = std::fmod(mAngle + degreesPerSecond * dt, 360.0f);
  float shown = mAngle;
  // Only the shown angle is floored: 47 in 30 degree steps shows 30.
  if (stepDegrees > 0) shown = std::floor(mAngle / stepDegrees) * stepDegrees;
  transform().setLocalEulerAngles({0, 0, shown});
}

}  // namespace mahjong
