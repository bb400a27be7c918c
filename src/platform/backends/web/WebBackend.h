// WebBackend: the browser as a platform of the engine (a page built with emscripten).
//
// The window, its events and the drawing are SDL's, through its emscripten backend on the page's
// canvas (WebGL where the browser has it, else SDL's software renderer): this backend hands them
// to the SdlBackend it holds. What differs is time. A browser page must never block, so the frame
// loop runs on the browser's animation frames (runFrameLoop): each animation frame runs one frame
// of the engine, and waitForNextFrame returns at once. When the engine says nothing is due
// before some moment (the same idle rule as the desktop's event wait), the loop stops asking for
// animation frames altogether and a timer wakes it at that moment; any input event (a touch, the
// mouse, a key, a resize, focus) wakes it at once. So a still game does no work per frame.
//
// The canvas fills the window at the device's pixel ratio (SDL follows the window's size); the
// safe area is the page's CSS safe-area insets (a phone's cut-out), and the density is that of
// the CSS pixel: 160 per inch on a touch screen (a phone's density-independent pixel), 96 with a
// mouse, times the pixel ratio.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/backends/sdl/SdlBackend.h"

namespace engine {
class Engine;
}

namespace engine::web {

class WebBackend final : public Backend {
 public:
  // Opens the page's canvas; null (with a log line) when the browser gives no drawing context.
  static std::unique_ptr<WebBackend> open(const sdl::SdlBackendOptions& options);

  const char* name() const override { return "web"; }
  void start() override;
  double now() override { return sdl_->now(); }
  void waitForNextFrame(double frameStart, int targetFps, std::optional<double> idleUntil) override;
  void pollEvents() override;
  bool render(const std::vector<Scene*>& scenes) override { return sdl_->render(scenes); }
  bool saveScreenshot(const std::string& path, const std::vector<Scene*>& scenes) override {
    return sdl_->saveScreenshot(path, scenes);
  }

  sdl::SdlBackend& sdl() { return *sdl_; }

  // Runs the engine's frames on the browser's animation frames and returns to the browser at
  // once; when the game quits, the engine shuts down and `onQuit` runs.
  static void runFrameLoop(Engine& engine, std::function<void()> onQuit);

  // The frame loop's counts since the page started, for the benchmark and the tests: frames run,
  // the times the loop went to sleep, and the wall time spent in the frames (not in the browser's
  // own work between them).
  long framesRun() const { return framesRun_; }
  long sleeps() const { return sleeps_; }
  double frameSeconds() const { return frameSeconds_; }
  // Ends a sleep of the loop at once (an input event came).
  void wakeNow();

 private:
  explicit WebBackend(std::unique_ptr<sdl::SdlBackend> sdl, bool keepDpi) : sdl_(std::move(sdl)), keepDpi_(keepDpi) {}
  // The page's safe-area insets and density, read again whenever the canvas changes size.
  void followPage();
  static void animationFrame(void* self);
  static void wake(void* self);
  void sleepUntil(double moment);

  std::unique_ptr<sdl::SdlBackend> sdl_;
  bool keepDpi_ = false;
  int pageWidth_ = 0, pageHeight_ = 0;
  Engine* engine_ = nullptr;
  std::function<void()> onQuit_;
  std::optional<double> idleUntil_;
  bool sleeping_ = false;
  long timer_ = 0;
  long framesRun_ = 0;
  long sleeps_ = 0;
  double frameSeconds_ = 0;
};

}  // namespace engine::web
