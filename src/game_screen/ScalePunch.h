// ScalePunch: the decorative "punch" of a banner: after a delay its scale swells and settles
// back, drawing the eye to it. Used by the end-of-level dialog's winning banner.
#pragma once

namespace engine {
class SceneObject;
}

namespace mahjong {

struct ScalePunch {
  static constexpr float kDelaySeconds = 0.35f;
  static constexpr float kAmount = 0.25f;  // the swell, as a part of the resting scale
  static constexpr float kSeconds = 0.6f;

  // Punches the object's scale (it returns exactly to its resting scale); real time, so it plays
  // while the game is paused too.
  static void play(engine::SceneObject& target);
};

}  // namespace mahjong
