// Driving a real window in tests: run frames until something happens, and window points of the world.
#pragma once

#include <functional>

#include "platform/Engine.h"
#include "platform/core/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace testsupport {

// Runs frames until the condition holds; false after `seconds` of the backend's time without it.
inline bool runUntil(engine::Engine& engine, const std::function<bool()>& condition, double seconds) {
  const double end = engine.backend().now() + seconds;
  while (engine.backend().now() < end) {
    engine.frame();
    if (condition()) return true;
  }
  return false;
}

inline void runFor(engine::Engine& engine, double seconds) {
  runUntil(engine, [] { return false; }, seconds);
}

// The window point (from the top-left, as SDL's events give it) of a world point seen by a camera.
inline engine::Vec2 windowPoint(const engine::Camera& camera, engine::Vec3 world) {
  engine::Vec3 s = camera.worldToScreenPoint(world);
  return {s.x, static_cast<float>(engine::Screen::height()) - s.y};
}

}  // namespace testsupport
