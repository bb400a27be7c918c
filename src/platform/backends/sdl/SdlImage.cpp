// PNG reading and writing through SDL2_image.
#include "platform/backends/sdl/SdlImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/core/Log.h"

namespace engine::sdl {

bool decodeImage(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::warning("Assets: cannot decode ", path, ": ", IMG_GetError());
    return false;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) {
    Log::warning("Assets: cannot convert ", path, ": ", SDL_GetError());
    return false;
  }
  width = s->w;
  height = s->h;
  rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  SDL_LockSurface(s);
  for (int y = 0; y < height; ++y)
    std::memcpy(rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4,
                static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                static_cast<size_t>(width) * 4);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return true;
}

bool writePng(const std::string& path, int width, int height, const uint8_t* rgba) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32, width * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    Log::warning("Screenshot ", path, " not saved: ", SDL_GetError());
    return false;
  }
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    Log::warning("Screenshot ", path, " not saved: ", IMG_GetError());
    return false;
  }
  Log::write("Screenshot ", path, " saved (", width, "x", height, ")");
  return true;
}

}  // namespace engine::sdl
