// RealClockBackend: the headless backend on the wall clock - each frame waits for its turn at the
// target frame rate, as a window's would - for tests of things that run on real time outside the
// engine (a web request's time-out against a local server).
#pragma once

#include <chrono>
#include <optional>
#include <thread>

#include "platform/backends/headless/HeadlessBackend.h"

namespace testsupport {

class RealClockBackend final : public engine::HeadlessBackend {
 public:
  const char* name() const override { return "real clock"; }
  double now() override { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
  // Keeps to the frame rate and never sleeps longer: a test on the wall clock wants its frames.
  void waitForNextFrame(double frameStart, int targetFps, std::optional<double>) override {
    const double remaining = frameStart + 1.0 / (targetFps > 0 ? targetFps : 60) - now();
    if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace testsupport
