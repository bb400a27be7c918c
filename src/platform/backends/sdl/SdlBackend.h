// SdlBackend: the desktop (and Android) window, its events, frame pacing and drawing with SDL2.
//
// A resizable, high-DPI aware window; F11 or Alt+Enter switches fullscreen, F12 saves a
// screenshot into the data folder. The mouse and the first finger are the primary pointer,
// further fingers are touches; keys map onto engine::Key; game controllers (plugged in at any
// time) give pad buttons 0 (A) and 1 (B) and the axes from the D-pad and the left stick. Focus,
// minimise and quit reach the engine. Drawing uses an accelerated SDL_Renderer when there is
// one, else SDL's software renderer; Screen follows the drawable size in pixels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/render/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;
struct _SDL_GameController;

namespace engine::sdl {

class SdlDrawer;

struct SdlBackendOptions {
  std::string title = "Mahjong Solitaire";
  int width = 1280, height = 800;  // window size in screen points
  std::string iconPath;            // a PNG; skipped when missing
  std::string screenshotFolder;    // where F12 saves pictures
  bool keepDpi = false;            // a DPI given on the command line stays
  bool softwareRenderer = false;   // skip the accelerated renderer
};

class SdlBackend : public Backend {
 public:
  // Opens the window; null (with a log line) when there is no display.
  static std::unique_ptr<SdlBackend> open(const SdlBackendOptions& options);
  ~SdlBackend() override;

  const char* name() const override { return "sdl"; }
  void start() override;
  double now() override;
  void waitForNextFrame(double frameStart, int targetFps) override;
  void pollEvents() override;
  void render(const std::vector<Scene*>& scenes) override;
  bool saveScreenshot(const std::string& path, const std::vector<Scene*>& scenes) override;

  bool accelerated() const { return accelerated_; }
  const char* rendererName() const;

 private:
  SdlBackend() = default;
  void updateScreenSize();
  void toggleFullscreen();
  void handlePadAxes();
  Vec2 windowToScreen(float x, float y) const;  // window points -> pixels from the bottom-left
  int fingerSlot(long long sdlFinger, bool create);

  SdlBackendOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlDrawer> drawer_;
  DrawList list_;
  bool accelerated_ = false;
  double frequency_ = 1;
  unsigned long long startCounter_ = 0;
  // Touch fingers by SDL id; slot 0 is the primary pointer.
  static constexpr int kFingers = 10;
  long long fingers_[kFingers] = {};
  bool fingerUsed_[kFingers] = {};
  // Game controllers by joystick instance id, and the last axes pushed.
  std::vector<std::pair<int, _SDL_GameController*>> pads_;
  float stickX_ = 0, stickY_ = 0, padX_ = 0, padY_ = 0;
  float lastAxisX_ = 0, lastAxisY_ = 0;
};

}  // namespace engine::sdl
