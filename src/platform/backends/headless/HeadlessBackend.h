// The headless backend: a simulated clock in fixed steps, no window, no audio device.
//
// Each frame lasts exactly 1 / target frame rate of simulated time (60 fps when none is set), so
// game time runs as fast as the machine can compute it and every run is the same. It draws only
// when a picture is asked for, with SDL's software renderer into memory, so screenshots are the
// same on every machine and need no display.
//
// It can also sleep as a window does when nothing moves (setSleepsWhenIdle): the clock then jumps
// to the moment the engine names instead of stepping through the frames in between, which is how
// tests watch the idle frame loop at work.
#pragma once

#include <memory>

#include "platform/Backend.h"
#include "platform/render/ChangeWatch.h"
#include "platform/render/DamageTracker.h"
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
  void waitForNextFrame(double frameStart, int targetFps, std::optional<double> idleUntil) override;
  void pollEvents() override {}
  bool render(const std::vector<Scene*>& scenes) override;
  bool saveScreenshot(const std::string& path, const std::vector<Scene*>& scenes) override;

  // Draws the current frame into the in-memory picture and returns it (for picture tests).
  const sdl::SoftwareCanvas* drawPicture();

  // Off (the default): every frame lasts one step and the picture is never looked at. On: each
  // frame's draw list is compared with the last (as a window does), and when the engine says
  // nothing is due until later the clock jumps there.
  void setSleepsWhenIdle(bool on) { sleepsWhenIdle_ = on; }
  // The seconds the clock jumped over while sleeping is on.
  double sleptSeconds() const { return sleptSeconds_; }

 private:
  double clock_ = 0;
  DrawList list_;
  std::unique_ptr<sdl::SoftwareCanvas> canvas_;
  bool sleepsWhenIdle_ = false;
  ChangeWatch watch_;
  DamageTracker damage_;
  double sleptSeconds_ = 0;
};

}  // namespace engine
