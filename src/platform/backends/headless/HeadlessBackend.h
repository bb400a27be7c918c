// The headless backend: a simulated clock in fixed steps, no window, no audio device.
//
// Each frame lasts exactly 1 / target frame rate of simulated time (60 fps when none is set), so
// game time runs as fast as the machine can compute it and every run is the same. It draws only
// when a picture is asked for, with SDL's software renderer into memory, so screenshots are the
// same on every machine and need no display.
#pragma once

#include <memory>

#include "platform/Backend.h"
#include "platform/render/DrawList.h"

namespace engine {

namespace sdl {
class SoftwareCanvas;
}

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend();
  ~HeadlessBackend() override;

  const char* name() const override { return "headless"; }
  void start() override;
  double now() override { return clock_; }
  void waitForNextFrame(double frameStart, int targetFps) override;
  void pollEvents() override {}
  bool saveScreenshot(const std::string& path, const std::vector<Scene*>& scenes) override;

  // Draws the current frame into the in-memory picture and returns it (for picture tests).
  const sdl::SoftwareCanvas* drawPicture();

 private:
  double clock_ = 0;
  DrawList list_;
  std::unique_ptr<sdl::SoftwareCanvas> canvas_;
};

}  // namespace engine
