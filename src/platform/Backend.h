// Backend: what the frame loop needs of a platform (a window and its events, a clock, drawing).
//
// The SDL backend opens a real window; the headless backend runs on a simulated clock with no
// window and no audio device, so tests and the layout tool play minutes of game time in
// milliseconds and get the same result every run.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Scene;

class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* name() const = 0;
  // Called by the Engine once its facilities are fresh: the backend sets Screen, Device hooks,
  // decoders and fonts here (anything set before would be reset).
  virtual void start() {}

  // Seconds since the backend started (real or simulated).
  virtual double now() = 0;
  // Lets time pass until the next frame should begin: a real backend sleeps, a simulated clock
  // jumps. targetFps <= 0 means "as fast as the display allows". `idleUntil` (a moment on this
  // clock after the next frame) says that nothing is due before then: the backend may sleep in
  // its event wait until that moment or until input arrives, whichever comes first.
  virtual void waitForNextFrame(double frameStart, int targetFps, std::optional<double> idleUntil) = 0;
  // Reads the platform's events into Input, Screen and Application (focus, quit).
  virtual void pollEvents() = 0;
  // Draws the cameras of these scenes (the kept objects' scene first) where the picture changed,
  // and returns whether it changed. Backends that only draw on request (headless) may skip it
  // until a picture is asked for; those that cannot tell say it changed.
  virtual bool render(const std::vector<Scene*>& scenes) {
    (void)scenes;
    return true;
  }
  // Saves a picture of these scenes as a PNG; false with a log line when it cannot.
  virtual bool saveScreenshot(const std::string& path, const std::vector<Scene*>& scenes);
};

}  // namespace engine
