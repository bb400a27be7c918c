// Drawing into a memory surface with SDL's software renderer.
#include "platform/backends/sdl/SoftwareCanvas.h"

#include <SDL.h>

#include "platform/backends/sdl/SdlDrawer.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/core/Log.h"

namespace engine::sdl {

// The canvas is an SDL surface in memory, a software renderer that draws into it and an SdlDrawer
// that feeds draw lists to that renderer. resize builds the three in this order and must succeed
// first: until then drawing does nothing and the readers give zeros, null or false. Each draw ends
// with a present, which flushes the renderer's queued commands, so the readers then find the
// finished picture in the surface.
SoftwareCanvas::SoftwareCanvas(Layout layout)
    : format_(layout == Layout::Xrgb ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGBA32) {}

SoftwareCanvas::~SoftwareCanvas() {
  // The drawer goes first because its textures belong to the renderer, and the renderer goes
  // before the surface it draws into.
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

// At an unchanged size the picture and the drawer's copies survive. Otherwise everything is
// rebuilt, so the old picture is lost; a failure leaves all three members null.
bool SoftwareCanvas::resize(int width, int height) {
  if (surface_ && surface_->w == width && surface_->h == height) return true;
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  // Cleared at once, since a failed surface returns early and the destructor would otherwise
  // destroy the old renderer again.
  renderer_ = nullptr;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format_);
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
  drawer_ = std::make_unique<SdlDrawer>(renderer_, format_);
  return true;
}

void SoftwareCanvas::draw(const DrawList& list) {
  if (!drawer_) return;
  drawer_->draw(list);
  SDL_RenderPresent(renderer_);
}

void SoftwareCanvas::draw(const DrawList& list, const std::vector<DamageTracker::Area>& areas) {
  if (!drawer_) return;
  drawer_->draw(list, areas);
  SDL_RenderPresent(renderer_);
}

void SoftwareCanvas::drawChanges(const DrawList& list, const DamageTracker& damage) {
  if (!drawer_) return;
  drawer_->drawChanges(list, damage);
  SDL_RenderPresent(renderer_);
}

const uint8_t* SoftwareCanvas::pixels() const {
  return surface_ ? static_cast<const uint8_t*>(surface_->pixels) : nullptr;
}

int SoftwareCanvas::width() const {
  return surface_ ? surface_->w : 0;
}
int SoftwareCanvas::height() const {
  return surface_ ? surface_->h : 0;
}

void SoftwareCanvas::pixel(int x, int y, uint8_t rgba[4]) const {
  // Points outside the picture, or any point before resize, read as four zeros.
  rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return;
  const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  uint32_t value;
  SDL_memcpy(&value, p, 4);
  // Decoding by the surface's format serves both layouts; the one without alpha reads as 255.
  SDL_GetRGBA(value, surface_->format, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
}

bool SoftwareCanvas::savePng(const std::string& path) const {
  if (!surface_) return false;
  // The other layout is converted to RGBA bytes first, which makes every pixel opaque.
  // SDL_FreeSurface accepts the null of a failed conversion.
  if (format_ != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    const bool ok = rgba && rgba->pitch == rgba->w * 4 &&
                    writePng(path, rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels));
    SDL_FreeSurface(rgba);
    return ok;
  }
  // The pitch of a fresh 32-bit surface is its width times four, as writePng expects.
  if (surface_->pitch != surface_->w * 4) return false;
  return writePng(path, surface_->w, surface_->h, static_cast<const uint8_t*>(surface_->pixels));
}

}  // namespace engine::sdl
