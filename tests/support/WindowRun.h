// Driving a real window in tests: run frames until something happens, and window points of the world.
#pragma once

#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/Engine.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/core/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace testsupport {

// A real SDL window of that size on the offscreen driver (unless a display is chosen), drawn by
// the software renderer; null when SDL cannot open one here.
inline std::unique_ptr<engine::sdl::SdlBackend> openTestWindow(int width, int height) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // A plain software window surface: the driver's GL-backed one loads a GL library that leaves
  // allocations behind at exit, which the leak checker of the sanitizer build reports.
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
  engine::sdl::SdlBackendOptions options;
  options.width = width;
  options.height = height;
  options.renderer = engine::sdl::RendererChoice::Software;
  return engine::sdl::SdlBackend::open(options);
}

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
  runUntil(
      engine, [] { return false; }, seconds);
}

// The window point (from the top-left, as SDL's events give it) of a world point seen by a camera.
inline engine::Vec2 windowPoint(const engine::Camera& camera, engine::Vec3 world) {
  engine::Vec3 s = camera.worldToScreenPoint(world);
  return {s.x, static_cast<float>(engine::Screen::height()) - s.y};
}

}  // namespace testsupport
