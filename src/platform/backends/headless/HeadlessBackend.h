// The headless backend: a simulated clock in fixed steps, no window, no audio device.
//
// Each frame lasts exactly 1 / target frame rate of simulated time (60 fps when none is set), so
// game time runs as fast as the machine can compute it and every run is the same.
#pragma once

#include "platform/Backend.h"

namespace engine {

class HeadlessBackend : public Backend {
 public:
  const char* name() const override { return "headless"; }
  double now() override { return clock_; }
  void waitForNextFrame(double frameStart, int targetFps) override;
  void pollEvents() override {}

 private:
  double clock_ = 0;
};

}  // namespace engine
