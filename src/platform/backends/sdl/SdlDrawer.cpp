// Texture uploads and triangle submission with SDL_RenderGeometry.
#include "platform/backends/sdl/SdlDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace engine::sdl {

// The engine's vertex is laid out as SDL's, so the whole buffer is handed over as it is.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

struct SdlDrawer::Upload {
  SDL_Texture* texture = nullptr;
  const SdlDrawer* owner = nullptr;
  uint64_t revision = 0;
  ~Upload() {
    if (texture) SDL_DestroyTexture(texture);
  }
};

SdlDrawer::SdlDrawer(SDL_Renderer* renderer) : renderer_(renderer) { uploads_.reserve(256); }

SdlDrawer::~SdlDrawer() {
  // The renderer is about to go; its textures must not be destroyed through it later.
  for (auto& w : uploads_)
    if (auto u = w.lock()) {
      if (u->texture) SDL_DestroyTexture(u->texture);
      u->texture = nullptr;
      u->owner = nullptr;
    }
}

void* SdlDrawer::textureFor(const Texture& t) {
  if (t.pixels().empty() || t.width() <= 0 || t.height() <= 0) return nullptr;
  auto* handle = static_cast<Upload*>(t.backendHandle.get());
  if (handle && handle->owner == this && handle->texture && handle->revision == t.revision()) return handle->texture;
  if (!handle || handle->owner != this || !handle->texture) {
    auto fresh = std::make_shared<Upload>();
    fresh->owner = this;
    fresh->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
    if (!fresh->texture) {
      Log::write("Render: cannot make a texture for ", t.name(), ": ", SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(fresh->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(fresh->texture, SDL_ScaleModeLinear);
    // backendHandle is a cache the engine lets backends fill, even on a const texture.
    const_cast<Texture&>(t).backendHandle = fresh;
    handle = fresh.get();
    uploads_.erase(std::remove_if(uploads_.begin(), uploads_.end(), [](const auto& w) { return w.expired(); }), uploads_.end());
    uploads_.push_back(fresh);
    handle->revision = t.revision() + 1;  // forces the first upload below
  }
  if (handle->revision != t.revision()) {
    SDL_UpdateTexture(handle->texture, nullptr, t.pixels().data(), t.width() * 4);
    handle->revision = t.revision();
  }
  return handle->texture;
}

void SdlDrawer::draw(const DrawList& list) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
  const int vertexCount = static_cast<int>(list.vertices().size());
  for (const DrawCommand& c : list.commands()) {
    SDL_Rect clip{static_cast<int>(std::lround(c.viewport.x)), static_cast<int>(std::lround(c.viewport.y)),
                  static_cast<int>(std::lround(c.viewport.width)), static_cast<int>(std::lround(c.viewport.height))};
    if (c.kind == DrawCommand::Kind::Clear) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      SDL_SetRenderDrawColor(renderer_, ch(c.clearColor.r), ch(c.clearColor.g), ch(c.clearColor.b), 255);
      SDL_RenderFillRect(renderer_, &clip);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      continue;
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    auto* tex = c.texture ? static_cast<SDL_Texture*>(textureFor(*c.texture)) : nullptr;
    SDL_RenderGeometry(renderer_, tex, vertices, vertexCount, list.indices().data() + c.firstIndex,
                       static_cast<int>(c.indexCount));
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace engine::sdl
