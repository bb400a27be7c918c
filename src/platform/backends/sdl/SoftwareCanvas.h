// SoftwareCanvas: SDL's software renderer drawing into a memory surface.
//
// Needs no window and no video driver, so the pictures of headless runs and tests come out the
// same on every machine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/DamageTracker.h"
#include "platform/render/DrawList.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine::sdl {

class SdlDrawer;

class SoftwareCanvas {
 public:
  // The layout of a canvas's pixels: RGBA bytes, or a window's 32-bit pixels without alpha
  // (X11's), to draw as a window does.
  enum class Layout { Rgba, Xrgb };
  explicit SoftwareCanvas(Layout layout = Layout::Rgba);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  // Makes the surface this size (keeps it when it already is); false with a log line on failure.
  bool resize(int width, int height);
  void draw(const DrawList& list);
  // Draws the list only within these areas; the rest keeps the last picture's pixels.
  void draw(const DrawList& list, const std::vector<DamageTracker::Area>& areas);
  // Draws what the tracker found changed since the picture it last compared, as a window does.
  void drawChanges(const DrawList& list, const DamageTracker& damage);
  bool savePng(const std::string& path) const;
  int width() const;
  int height() const;
  // The RGBA of a pixel from the top-left corner (for tests).
  void pixel(int x, int y, uint8_t rgba[4]) const;
  // The pixels, row by row from the top, four bytes (RGBA unless another format was asked for)
  // each without gaps; null before resize.
  const uint8_t* pixels() const;
  SdlDrawer* drawer() const { return drawer_.get(); }

 private:
  uint32_t format_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlDrawer> drawer_;
};

}  // namespace engine::sdl
