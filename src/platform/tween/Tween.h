// Tweens: move, scale, rotate, colour and value animations of scene objects.
//
//   Tweens::move(dialog, {0, 0, z}, 0.25f).ease(Ease::OutElastic).realtime().onComplete([&] { ... });
//   Tweens::value(tile, from, to, 0.15f, [&](Color c) { OnColorUpdated(c); });
//
// Defaults: ease-out-expo, 1 s, no delay, game time. A tween starts moving in the frame after it
// is made, takes its start value when its delay is over, and always ends exactly on its target,
// however long the last frame was. Real-time tweens run while game time is paused. A tween whose
// object is destroyed ends silently; Tweens::cancel(object) stops every tween of one object
// (their completion callbacks do not run).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace engine {

class SceneObject;

class Tween {
 public:
  Tween() = default;
  explicit Tween(uint64_t id) : id_(id) {}

  Tween& ease(Ease e);
  Tween& delay(float seconds);
  Tween& realtime(bool on = true);
  Tween& onComplete(std::function<void()> fn);
  // Progress callback after each step (eased progress 0..1), for any kind of tween.
  Tween& onProgress(std::function<void(float)> fn);

  bool isActive() const;
  void cancel();
  uint64_t id() const { return id_; }

 private:
  uint64_t id_ = 0;
};

class Tweens {
 public:
  static constexpr float kDefaultDuration = 1.0f;
  static constexpr Ease kDefaultEase = Ease::OutExpo;

  static Tween move(SceneObject& target, Vec3 worldTo, float duration = kDefaultDuration);
  static Tween moveLocal(SceneObject& target, Vec3 localTo, float duration = kDefaultDuration);
  static Tween moveX(SceneObject& target, float worldX, float duration = kDefaultDuration);
  static Tween scale(SceneObject& target, Vec3 localScaleTo, float duration = kDefaultDuration);
  static Tween rotate(SceneObject& target, Vec3 localEulerTo, float duration = kDefaultDuration);
  // Value tweens call back each step with the current value; they belong to `owner` (for cancel).
  static Tween value(SceneObject& owner, float from, float to, float duration, std::function<void(float)> onUpdate);
  static Tween value(SceneObject& owner, Color from, Color to, float duration, std::function<void(Color)> onUpdate);
  static Tween value(SceneObject& owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> onUpdate);

  static void cancel(const SceneObject& target);
  static bool isTweening(const SceneObject& target);
  static size_t activeCount();
  // Real seconds until a tween moves: 0 while one is running, else the end of the shortest delay
  // at the current time scale; infinity when none is waiting.
  static double secondsUntilNext();

  // ---- driven by the frame loop ---------------------------------------------------------------
  static void step(float gameDelta, float realDelta);
  static void reset();
};

}  // namespace engine
