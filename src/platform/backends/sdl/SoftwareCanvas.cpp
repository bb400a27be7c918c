// Drawing into a memory surface with SDL's software renderer.
#include "platform/backends/sdl/SoftwareCanvas.h"

#include <SDL.h>

#include "platform/backends/sdl/SdlDrawer.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/core/Log.h"

namespace engine::sdl {

SoftwareCanvas::SoftwareCanvas() = default;

SoftwareCanvas::~SoftwareCanvas() {
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool SoftwareCanvas::resize(int width, int height) {
  if (surface_ && surface_->w == width && surface_->h == height) return true;
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    Log::error("Render: no ", width, "x", height, " picture: ", SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log::error("Render: no software renderer: ", SDL_GetError());
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    return false;
  }
  drawer_ = std::make_unique<SdlDrawer>(renderer_);
  return true;
}

void SoftwareCanvas::draw(const DrawList& list) {
  if (!drawer_) return;
  drawer_->draw(list);
  SDL_RenderPresent(renderer_);
}

int SoftwareCanvas::width() const {
  return surface_ ? surface_->w : 0;
}
int SoftwareCanvas::height() const {
  return surface_ ? surface_->h : 0;
}

void SoftwareCanvas::pixel(int x, int y, uint8_t rgba[4]) const {
  rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return;
  const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  for (int i = 0; i < 4; ++i) rgba[i] = p[i];
}

bool SoftwareCanvas::savePng(const std::string& path) const {
  if (!surface_) return false;
  // The pitch of a fresh 32-bit surface is its width times four, as writePng expects.
  if (surface_->pitch != surface_->w * 4) return false;
  return writePng(path, surface_->w, surface_->h, static_cast<const uint8_t*>(surface_->pixels));
}

}  // namespace engine::sdl
