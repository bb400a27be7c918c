// The banner's scale punch: a decaying swell on real time.
#include "game_screen/ScalePunch.h"

#include <cmath>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

namespace mahjong {

using namespace engine;

void ScalePunch::play(SceneObject& target) {
  Ref<SceneObject> ref(&target);
  const Vec3 rest = target.transform().localScale();
  Tweens::value(target, 0.0f, 1.0f, kSeconds,
                [ref, rest](float t) {
                  if (!ref) return;
                  // Two swells that die away: sin over two periods under a falling envelope, 0 at both ends.
                  float k = 1 + kAmount * std::sin(t * 4 * kPi) * (1 - t);
                  ref->transform().setLocalScale({rest.x * k, rest.y * k, rest.z});
                })
      .ease(Ease::Linear)
      .delay(kDelaySeconds)
      .realtime();
}

}  // namespace mahjong
