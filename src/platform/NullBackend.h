// NullBackend: the engine's own backend, for runs that never draw: a simulated clock in fixed
// steps (1 / target frame rate, 60 fps when none is set), no window, no events, no pictures. It
// needs no library, so the engine's core can start without any backend linked; the headless
// backend (backends/headless) adds pictures drawn in memory for tests and screenshots.
#pragma once

#include "platform/Backend.h"

namespace engine {

class NullBackend : public Backend {
 public:
  const char* name() const override { return "null"; }
  double now() override { return clock_; }
  // It never says the picture stayed, so the engine never asks it to sleep past a frame.
  void waitForNextFrame(double frameStart, int targetFps, std::optional<double> idleUntil) override {
    (void)idleUntil;
    clock_ = frameStart + 1.0 / (targetFps > 0 ? targetFps : 60);
  }
  void pollEvents() override {}

 private:
  double clock_ = 0;
};

}  // namespace engine
