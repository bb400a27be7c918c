// SdlBackend: the desktop (and Android) window, its events, frame pacing and drawing with SDL2.
//
// A resizable, high-DPI aware window; F11 or Alt+Enter switches fullscreen, F12 saves a
// screenshot into the data folder. The mouse and the first finger are the primary pointer,
// further fingers are touches; keys map onto engine::Key; game controllers (plugged in at any
// time) give pad buttons 0 (A) and 1 (B) and the axes from the D-pad and the left stick. Focus,
// minimise and quit reach the engine. Screen follows the drawable size in pixels.
//
// The renderer is chosen by what the machine has: OpenGL where a real GPU is, SDL's software
// renderer where there is none or where OpenGL is only a software rasteriser (llvmpipe,
// softpipe: far slower than SDL's own blitters, and heavy with threads and memory). The software
// renderer draws straight into the window's own surface (no GL-backed framebuffer), redraws only
// the areas that changed and hands only those to the display server. The OpenGL renderer also
// redraws only those areas; it presents only them where the driver can (GLX_MESA_copy_sub_buffer,
// the back buffer then keeps the picture), else it keeps the picture in a layer and presents the
// whole window drawn from it. A frame whose picture did not change presents nothing on either
// renderer, and an exposed window is presented again from what it has, without drawing.
// While the engine has nothing to do the loop sleeps in SDL's event wait, so input wakes it at
// once; while it keeps the frame rate, a press or a release ends the frame's wait, so that the
// next frame answers it at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/render/ChangeWatch.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;
struct _SDL_GameController;

namespace engine::sdl {

class SdlDrawer;
class GlxPartialPresent;

enum class RendererChoice {
  Auto,      // OpenGL on a real GPU, else the software renderer
  Software,  // SDL's software renderer, without a GL-backed framebuffer
  OpenGL,    // SDL's accelerated renderer, whatever rasterises it (the software one if it fails)
};
// "auto", "software", "opengl"; false for anything else.
bool parseRendererChoice(const std::string& name, RendererChoice& out);
// Whether SDL's video driver of that name draws where nobody can see it ("offscreen", "dummy"):
// the drivers SDL falls back on when there is no display.
bool isInvisibleVideoDriver(const std::string& driver);
// Whether an OpenGL renderer string (GL_RENDERER) names a software rasteriser.
bool isSoftwareRasteriser(const std::string& glRenderer);

struct SdlBackendOptions {
  std::string title = "Mahjong Solitaire";
  int width = 1280, height = 800;  // window size in screen points
  std::string iconPath;            // a PNG; skipped when missing
  std::string screenshotFolder;    // where F12 saves pictures
  bool keepDpi = false;            // a DPI given on the command line stays
  RendererChoice renderer = RendererChoice::Auto;
};

class SdlBackend : public Backend {
 public:
  // Opens the window; null (with a log line) when there is no display. A driver that draws
  // nowhere visible counts as none unless SDL_VIDEODRIVER names it.
  static std::unique_ptr<SdlBackend> open(const SdlBackendOptions& options);
  ~SdlBackend() override;

  const char* name() const override { return "sdl"; }
  void start() override;
  double now() override;
  void waitForNextFrame(double frameStart, int targetFps, std::optional<double> idleUntil) override;
  void pollEvents() override;
  bool render(const std::vector<Scene*>& scenes) override;
  bool saveScreenshot(const std::string& path, const std::vector<Scene*>& scenes) override;

  bool accelerated() const { return accelerated_; }
  const char* rendererName() const;
  // Why this renderer was taken, as logged ("OpenGL here is llvmpipe, a software rasteriser").
  const std::string& rendererReason() const { return rendererReason_; }
  // Frames that built a draw list (something the picture is made of changed), that presented a
  // picture, and the pixels handed to the display server, since the window opened (for
  // benchmarks and tests).
  long builtFrames() const { return builtFrames_; }
  long presentedFrames() const { return presentedFrames_; }
  long long presentedPixels() const { return presentedPixels_; }

 private:
  SdlBackend() = default;
  // Draws what changed since the last picture into the target; false when nothing did.
  bool drawChanges();
  // The next frame draws the whole picture again.
  void invalidatePicture();
  void present();
  void presentSurface();  // the software renderer's window surface
  void waitForEvents(double seconds, int targetFps);
  // Waits until that moment (backend clock), or until a press or a release arrives.
  void waitForPress(double until);
  bool blocksInEventWait() const;
  void updateScreenSize();
  void toggleFullscreen();
  void handlePadAxes();
  Vec2 windowToScreen(float x, float y) const;  // window points -> pixels from the bottom-left
  int fingerSlot(long long sdlFinger, bool create);

  SdlBackendOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlDrawer> drawer_;
  std::unique_ptr<GlxPartialPresent> partialPresent_;  // where an OpenGL window can present areas
  DrawList list_;
  ChangeWatch watch_;
  DamageTracker damage_;
  // Areas drawn into the window surface but not yet shown (a screenshot draws before a frame).
  std::vector<DamageTracker::Area> unpresented_;
  bool presentWhole_ = false;  // the display server lost the window's pixels (exposed)
  bool accelerated_ = false;
  bool presentedLastFrame_ = false;
  bool pressArrived_ = false;  // a press or release was read while the frame waited
  long eventsRead_ = 0;        // events read while the frame waited
  std::string rendererReason_;
  long builtFrames_ = 0;
  long presentedFrames_ = 0;
  long long presentedPixels_ = 0;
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
